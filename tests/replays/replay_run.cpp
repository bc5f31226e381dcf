#include "replay_run.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace replay_test {

RunDir::RunDir() : support::RunDir("piekarnia-replay") {
  const std::filesystem::path game = PIEKARNIA_GAME_DIR;
  std::filesystem::create_directory_symlink(game / "dane", path() / "dane");
  // The generator's default settings (music on, volume 0, sound on, bar 10), whatever
  // the player has made of build/game/dane.dan.
  Write("dane.dan", "0\r\n0\r\n0\r\n10\r\n");
}

void RunDir::WriteSettings(const std::vector<std::string>& values) const {
  std::string text;
  for (const auto& v : values) text += v + "\r\n";
  Write("dane.dan", text);
}

ScriptHeader ReadScriptHeader(std::string_view script) {
  ScriptHeader header;
  std::ifstream in(std::filesystem::path(PIEKARNIA_SCRIPTS_DIR) / script);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string hash, kind;
    words >> hash >> kind;
    if (hash != "#") continue;
    if (kind == "options:") {
      for (std::string w; words >> w;) header.options.push_back(w);
    } else if (kind == "dane.dan:") {
      for (std::string w; words >> w;) header.settings.push_back(w);
    } else if (kind == "shots:") {
      for (int64_t t = 0; words >> t;) header.shots.push_back(t);
    }
  }
  return header;
}

int RunPiekarnia(std::vector<std::string> args, const std::vector<std::string>& env) {
  args.insert(args.begin(), PIEKARNIA_BINARY);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text;
  for (char** e = environ; *e != nullptr; ++e) env_text.emplace_back(*e);
  env_text.insert(env_text.end(), env.begin(), env.end());
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
    throw std::runtime_error("cannot start " + args[0]);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
}

Replay Play(const RunDir& dir, std::string_view script, std::vector<std::string> extra) {
  const std::filesystem::path trace = dir.path() / "trace.jsonl";
  std::filesystem::remove(trace);
  std::vector<std::string> args = {"--headless",
                                   "--dir",
                                   dir.path().string(),
                                   "--seed",
                                   "1",
                                   "--script",
                                   (std::filesystem::path(PIEKARNIA_SCRIPTS_DIR) / script).string(),
                                   "--trace",
                                   trace.string()};
  const ScriptHeader header = ReadScriptHeader(script);
  args.insert(args.end(), header.options.begin(), header.options.end());
  if (!header.settings.empty()) dir.WriteSettings(header.settings);
  for (auto& a : extra) {
    // Screenshot names are relative to the run directory.
    if (a.find(':') != std::string::npos && a.ends_with(".png")) {
      const size_t colon = a.find(':');
      a = a.substr(0, colon + 1) + (dir.path() / a.substr(colon + 1)).string();
    }
    args.push_back(a);
  }
  const int status = RunPiekarnia(args);

  Replay replay;
  replay.status = status;
  replay.trace = support::ReadFile(trace);
  replay.events = support::ParseTrace(replay.trace);
  return replay;
}

std::vector<Event> Inside(const std::vector<Event>& events, std::string_view name, size_t nth) {
  std::vector<Event> out;
  bool inside = false;
  for (const auto& e : events) {
    if (e.ev == "scene" && e.Str("name") == name) {
      if (e.Str("phase") == "begin") {
        inside = nth == 0;
      } else if (inside) {
        return out;
      } else if (nth > 0) {
        --nth;
      }
      continue;
    }
    if (inside) out.push_back(e);
  }
  return {};
}

std::vector<std::string> Pictures(const std::vector<Event>& events) {
  std::vector<std::string> out;
  for (const auto& e : Only(events, "pcx")) {
    std::string name = e.Str("name");
    if (name.starts_with("dane/")) name.erase(0, 5);
    out.push_back(name);
  }
  return out;
}

int64_t LastScriptTick(std::string_view script) {
  std::ifstream in(std::filesystem::path(PIEKARNIA_SCRIPTS_DIR) / script);
  std::string line;
  int64_t last = -1;
  while (std::getline(in, line)) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    last = std::strtoll(line.c_str() + start, nullptr, 10);
  }
  return last;
}

}  // namespace replay_test
