// The cost of one poll (a timer read or an empty PollKey), housekeeping included:
// the game polls millions of times, so this must stay a few nanoseconds.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/dos/timer.h"
#include "platform/host/host.h"
#include "platform/kit/kit.h"
#include "platform/machine.h"

namespace {

class SilentAudio : public host::AudioOut {
 public:
  void Write(std::span<const int16_t>, int) override {}
};

// Virtual time like the headless host: the clock moves only when the game idles.
class BenchHost : public host::CombinedHost {
 public:
  uint64_t Ticks() override { return ticks_; }
  double Seconds() override { return static_cast<double>(ticks_) * dos::kSecondsPerTick; }
  void IdleUntilNextTick() override { ++ticks_; }
  void PollEvents(std::vector<host::InputEvent>&) override {}
  bool PresentDue() override { return true; }
  void Present(const host::Frame&) override {}
  host::AudioOut& audio() override { return audio_; }
  void ShowFatal(std::string_view) override {}

 private:
  uint64_t ticks_ = 0;
  SilentAudio audio_;
};

platform::Options BenchOptions(int polls_per_tick) {
  platform::Options options;
  options.headless = true;
  options.dir = std::filesystem::temp_directory_path();
  options.seed = 1;
  options.polls_per_tick = polls_per_tick;
  return options;
}

// Default idle rule: one tick (with its round of input, sound and presenting) every
// 500 polls, as in a real run.
void BM_TimerPoll(benchmark::State& state) {
  BenchHost host;
  platform::Machine machine(BenchOptions(static_cast<int>(state.range(0))), host);
  machine.kit().SetMode640x480();
  for (auto _ : state) benchmark::DoNotOptimize(machine.Timer());
  state.counters["ticks"] = static_cast<double>(machine.ticks());
}
BENCHMARK(BM_TimerPoll)->Arg(500)->Arg(1000000000);

void BM_PollKeyEmpty(benchmark::State& state) {
  BenchHost host;
  platform::Machine machine(BenchOptions(500), host);
  for (auto _ : state) benchmark::DoNotOptimize(machine.PollKey());
}
BENCHMARK(BM_PollKeyEmpty);

}  // namespace
