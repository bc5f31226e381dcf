#include "sweep.h"

#include <sys/stat.h>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>

#include "run_program.h"

namespace reliability {
namespace fs = std::filesystem;
namespace {

constexpr uint64_t kMaxTicks = 20000;

bool SameIgnoringCase(std::string a, std::string b) {
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return s;
  };
  return lower(std::move(a)) == lower(std::move(b));
}

// Whether the text is all valid UTF-8 (what a JSON reader needs).
bool ValidUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

std::vector<std::string> Args(const fs::path& run, const fs::path& script, const fs::path& trace) {
  return {"--headless",
          "--dir",
          run.string(),
          "--seed",
          "1",
          "--script",
          script.string(),
          "--trace",
          trace.string(),
          "--max-ticks",
          std::to_string(kMaxTicks)};
}

// Damages the file at `path` one way chosen by the random source; says how.
std::string Damage(const fs::path& path, std::mt19937_64& random) {
  auto pick = [&](uint64_t n) { return std::uniform_int_distribution<uint64_t>(0, n - 1)(random); };
  const std::string bytes = ReadFile(path);
  std::error_code ec;
  auto replace = [&](const std::string& with) {
    fs::remove(path, ec);
    WriteFile(path, with);
  };
  switch (pick(12)) {
    case 0:
    case 1: {
      // Mostly within the first bytes, where the headers are.
      const size_t n =
          pick(2) ? pick(std::min<size_t>(bytes.size() + 1, 200)) : pick(bytes.size() + 1);
      replace(bytes.substr(0, n));
      return "cut to " + std::to_string(n) + " bytes";
    }
    case 2:
    case 3: {
      std::string flipped = bytes;
      const uint64_t count = 1 + pick(8);
      for (uint64_t i = 0; i < count && !flipped.empty(); ++i) {
        const size_t at =
            pick(2) ? pick(std::min<size_t>(flipped.size(), 160)) : pick(flipped.size());
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << pick(8)));
      }
      replace(flipped);
      return std::to_string(count) + " bits flipped";
    }
    case 4: {
      std::string junk(pick(70000), '\0');
      for (char& c : junk) c = static_cast<char>(pick(256));
      replace(junk);
      return std::to_string(junk.size()) + " bytes of junk";
    }
    case 5:
      fs::remove(path, ec);
      fs::create_directory(path, ec);
      return "a folder";
    case 6:
      fs::remove(path, ec);
      ::mkfifo(path.c_str(), 0644);
      return "a FIFO";
    case 7: {
      const char* targets[] = {"/dev/zero", "/dev/null", "/dev/urandom", "no-such-file"};
      const char* target = targets[pick(4)];
      fs::remove(path, ec);
      fs::create_symlink(target, path, ec);
      return std::string("a link to ") + target;
    }
    case 8: {
      const uint64_t sizes[] = {20ull << 30, (16ull << 20) + 1, 16ull << 20};
      const uint64_t size = sizes[pick(3)];
      fs::resize_file(path, size, ec);
      return "sparse, " + std::to_string(size) + " bytes";
    }
    case 9:
      fs::permissions(path, fs::perms::none, ec);
      return "unreadable";
    case 10:
      replace(bytes + std::string(pick(100000), static_cast<char>(pick(256))));
      return "with bytes after it";
    default:
      fs::remove(path, ec);
      return "missing";
  }
}

}  // namespace

Sweep::Sweep(fs::path data_dir, fs::path scripts_dir) : data_dir_(std::move(data_dir)) {
  if (!fs::exists(data_dir_ / "dane"))
    throw std::runtime_error("no data set in " + data_dir_.string());
  std::vector<fs::path> scripts;
  for (const auto& entry : fs::directory_iterator(scripts_dir))
    if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
  std::sort(scripts.begin(), scripts.end());
  for (const auto& script : scripts) {
    TempDir dir;
    const fs::path run = dir.path() / "run";
    fs::copy(data_dir_, run, fs::copy_options::recursive);
    const fs::path trace = dir.path() / "trace.jsonl";
    RunPiekarnia(Child(Args(run, script, trace)));
    std::set<std::string> files{"dane.dan"};
    for (const auto& line : ReadTrace(trace))
      if (line.ev == "pcx" || line.ev == "load" || line.ev == "clip")
        files.insert(line.Str("name"));
    replays_.push_back({script, {files.begin(), files.end()}});
  }
  if (replays_.empty()) throw std::runtime_error("no replay scripts in " + scripts_dir.string());
}

SweepReport Sweep::Run(uint64_t seed) const {
  std::mt19937_64 random(seed);
  auto pick = [&](uint64_t n) { return std::uniform_int_distribution<uint64_t>(0, n - 1)(random); };
  const Replay& replay = replays_[pick(replays_.size())];
  const std::string file = replay.files[pick(replay.files.size())];

  TempDir dir;
  const fs::path run = dir.path() / "run";
  fs::copy(data_dir_, run, fs::copy_options::recursive);
  SweepReport report;
  report.seed = seed;
  report.what = replay.script.filename().string() + ", " + file + " " + Damage(run / file, random);

  const fs::path trace = dir.path() / "trace.jsonl";
  const Outcome out = RunPiekarnia(Child(Args(run, replay.script, trace)).HangAfter(120));
  report.status = out.status;
  auto fault = [&](const std::string& f) { report.faults.push_back(f); };
  if (out.hung) fault("hang: killed after 120 s");
  if (out.signal != 0) fault("killed by signal " + std::to_string(out.signal));
  if (out.stderr_text.find("Sanitizer") != std::string::npos ||
      out.stderr_text.find("runtime error") != std::string::npos)
    fault("sanitizer: " + out.stderr_text.substr(0, 2000));
  if (!out.hung && out.signal == 0) {
    if (out.status != 0 && out.status != 1 && out.status != 3)
      fault("exit status " + std::to_string(out.status));
    if (out.status == 1) {
      // One line, naming the damaged file (in the case the game gives it).
      const std::string prefix = "piekarnia: " + file;
      const bool one_line = std::count(out.stderr_text.begin(), out.stderr_text.end(), '\n') == 1;
      if (!one_line || out.stderr_text.size() < prefix.size() ||
          !SameIgnoringCase(out.stderr_text.substr(0, prefix.size()), prefix))
        fault("a fatal error is not one line naming " + file + ": " +
              out.stderr_text.substr(0, 500));
    }
    const std::string text = ReadFile(trace);
    if (!ValidUtf8(text)) fault("the trace is not valid UTF-8");
    const auto lines = ReadTrace(trace);
    if (lines.empty() || lines.back().ev != "end") {
      fault("the trace does not end with an end event");
    } else if (lines.back().Num("status") != out.status) {
      fault("exit status " + std::to_string(out.status) + " but the trace says " +
            lines.back().json);
    }
    for (const auto& line : lines) {
      if (line.json.rfind("{\"tick\":", 0) != 0 || line.json.back() != '}') {
        fault("not a trace line: " + line.json.substr(0, 200));
        break;
      }
    }
  }
  if (!report.faults.empty()) {
    const fs::path keep = fs::temp_directory_path() / ("piekarnia-sweep-" + std::to_string(seed));
    std::error_code ec;
    fs::create_directories(keep, ec);
    fs::copy_file(replay.script, keep / replay.script.filename(),
                  fs::copy_options::overwrite_existing, ec);
    fs::copy_file(trace, keep / "trace.jsonl", fs::copy_options::overwrite_existing, ec);
    WriteFile(keep / "stderr.txt", out.stderr_text);
    WriteFile(keep / "what.txt", report.what + "\n");
    report.faults.push_back("kept in " + keep.string());
  }
  return report;
}

}  // namespace reliability
