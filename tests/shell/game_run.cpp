#include "game_run.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "game/game.h"
#include "platform/host/headless_host.h"
#include "platform/kit/kit.h"
#include "platform/machine.h"
#include "platform/options.h"
#include "platform/run.h"
#include "shell/program.h"

namespace game_test {

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

std::string MemoryImage(int colour) { return Bytes({0xFD, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, colour}); }

std::string Pcx(int colour, int width) {
  std::string h(128, '\0');
  h[0] = 0x0A;
  h[1] = 5;
  h[2] = 1;
  h[3] = 8;
  h[8] = static_cast<char>(width - 1);  // x max
  h[65] = 1;
  h[66] = static_cast<char>(width);  // bytes per line
  std::string data;
  for (int left = width; left > 0; left -= 63) data += Bytes({0xC0 + std::min(left, 63), colour});
  return h + data + std::string(1, '\x0C') + std::string(768, '\0');
}

std::string Wav(int samples) {
  return "RIFF" + std::string(40, '\0') + std::string(static_cast<size_t>(samples), '\x80');
}

namespace {

std::vector<std::string> BaseArgs(const RunDir& dir, const std::filesystem::path& trace) {
  return {"piekarnia", "--headless", "--dir", dir.path().string(), "--trace", trace.string(),
          "--seed", "1"};
}

platform::Options Parse(const std::vector<std::string>& args) {
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return platform::ParseOptions(static_cast<int>(argv.size()), argv.data());
}

// The headless host whose window is closed at a given tick, as the window host
// reports it: a Quit input event.
class ClosingHost final : public host::Host, public host::InputSource {
 public:
  ClosingHost(std::unique_ptr<host::Host> inner, uint64_t close_at)
      : inner_(std::move(inner)), close_at_(close_at) {}
  host::HostClock& clock() override { return inner_->clock(); }
  host::InputSource& input() override { return *this; }
  host::FrameOut& frames() override { return inner_->frames(); }
  host::AudioOut& audio() override { return inner_->audio(); }
  host::MessageBox& messages() override { return inner_->messages(); }
  std::string FinishOutput() override { return inner_->FinishOutput(); }
  void PollEvents(std::vector<host::InputEvent>& out) override {
    inner_->input().PollEvents(out);
    if (inner_->clock().Ticks() >= close_at_) {
      host::InputEvent quit;
      quit.kind = host::InputEvent::Kind::Quit;
      out.push_back(quit);
    }
  }

 private:
  std::unique_ptr<host::Host> inner_;
  uint64_t close_at_;
};

}  // namespace

bool Event::Has(std::string_view key) const { return trace_test::Has(json, key); }

std::string Event::Str(std::string_view key) const { return trace_test::Str(json, key); }

double Event::Num(std::string_view key) const { return trace_test::Num(json, key).value_or(-1e30); }

std::vector<double> Event::Arr(std::string_view key) const { return trace_test::Arr(json, key); }

std::vector<Event> ReadTrace(const std::filesystem::path& path) {
  std::vector<Event> events;
  for (auto& line : trace_test::Lines(trace_test::ReadFile(path))) {
    Event e;
    e.json = std::move(line);
    e.ev = e.Str("ev");
    e.tick = static_cast<uint64_t>(e.Num("tick"));
    events.push_back(std::move(e));
  }
  return events;
}

std::vector<std::string> HeroFiles() {
  std::vector<std::string> names{"dane/kuchasz.ani"};
  for (int i = 1; i <= 9; ++i) names.push_back("dane/kuchasz" + std::to_string(i) + ".ani");
  for (int i = 10; i <= 56; ++i) {
    if ((i >= 26 && i <= 33) || i == 51) continue;
    names.push_back("dane/kuchas" + std::to_string(i) + ".ani");
  }
  return names;
}

RunDir::RunDir(std::string_view dane_dan) {
  std::string pattern = (std::filesystem::temp_directory_path() / "piekarnia-game-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = pattern;
  std::filesystem::create_directory(dir_ / "dane");
  int colour = 1;
  for (const auto& name : HeroFiles()) Write(name, MemoryImage(colour++));
  for (const char* name : {"dane/INTRO.ani", "dane/karaluch.ani", "dane/bula.obr", "dane/ser.obr"}) {
    Write(name, MemoryImage(colour++));
  }
  for (const char* name : {"WIATR2", "WIATR3", "off", "stuk", "huk", "muz8", "muz10", "muz1",
                           "muz2", "muz3", "muz4", "krok1", "krok2"}) {
    Write("dane/" + std::string(name) + ".wav", Wav(1));
  }
  for (const char* name : {"reklama1", "pocz1", "pocz", "ins", "reklama", "reklama2", "tlo",
                           "blok", "miotla1", "piec", "piec1"}) {
    Write("dane/" + std::string(name) + ".pcx", Pcx(7));
  }
  Write("dane.dan", dane_dan);
}

RunDir::~RunDir() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void RunDir::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream out(dir_ / std::string(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string RunDir::Read(std::string_view name) const {
  return trace_test::ReadFile(dir_ / std::string(name));
}

RunResult RunProgram(const RunDir& dir, std::string_view script,
                     std::vector<std::string> extra_args, uint64_t close_window_at) {
  const auto trace = dir.path() / "trace.jsonl";
  const auto script_path = dir.path() / "script.txt";
  dir.Write("script.txt", script);
  auto args = BaseArgs(dir, trace);
  const std::string script_arg = script_path.string();
  for (const char* a : {"--script", script_arg.c_str(), "--tail-ticks", "40", "--max-ticks", "5000"}) {
    args.emplace_back(a);
  }
  for (auto& a : extra_args) args.push_back(std::move(a));
  const platform::Options options = Parse(args);
  RunResult result;
  {
    std::unique_ptr<host::Host> host = host::MakeHeadlessHost(platform::HostSettingsOf(options));
    if (close_window_at > 0) host = std::make_unique<ClosingHost>(std::move(host), close_window_at);
    platform::Machine machine(options, *host);
    result.status =
        platform::RunToEnd(machine, *host, [&] { game::RunProgram(machine); });
  }
  result.trace = ReadTrace(trace);
  for (const auto& e : Only(result.trace, "end")) result.why = e.Str("why");
  return result;
}

Bench::Bench(const RunDir& dir, std::vector<std::string> extra_args)
    : trace_path_(dir.path() / "bench-trace.jsonl") {
  auto args = BaseArgs(dir, trace_path_);
  for (auto& a : extra_args) args.push_back(std::move(a));
  const platform::Options options = Parse(args);
  host_ = host::MakeHeadlessHost(platform::HostSettingsOf(options));
  machine_ = std::make_unique<platform::Machine>(options, *host_);
  game_ = std::make_unique<game::Game>(*machine_);
  AllocateClipBuffer(*machine_, game_->clips);
  AllocateBanks(*machine_, game_->banks);
  machine_->kit().SetMode640x480();
}

Bench::~Bench() = default;

std::vector<Event> Bench::Finish() {
  game_.reset();
  machine_.reset();
  host_.reset();
  return ReadTrace(trace_path_);
}

}  // namespace game_test
