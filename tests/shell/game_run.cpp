#include "game_run.h"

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

RunDir::RunDir(std::string_view dane_dan) : support::RunDir("piekarnia-game") {
  support::WriteTinyDataSet(path(), dane_dan);
  int colour = 1;
  for (const auto& name : HeroFiles()) Write(name, MemoryImage(colour++));
  for (const char* name : {"dane/INTRO.ani", "dane/karaluch.ani", "dane/bula.obr", "dane/ser.obr"}) {
    Write(name, MemoryImage(colour++));
  }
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
