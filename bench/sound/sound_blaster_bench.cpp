// The cost of emulating one second of sound: the card pulling a clip through the DMA
// controller and writing it to an audio output, in the housekeeping rounds' steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <span>

#include "platform/dos/memory.h"
#include "platform/host/host.h"
#include "platform/hw/dma8237.h"
#include "platform/hw/port_bus.h"
#include "platform/hw/sound_blaster.h"
#include "platform/trace.h"

namespace {

class CountingAudio : public host::AudioOut {
 public:
  void Write(std::span<const int16_t> samples, int) override {
    for (int16_t s : samples) sum_ += s;
    count_ += samples.size();
  }
  int64_t sum_ = 0;
  size_t count_ = 0;
};

struct Rig {
  Rig() : dma(memory), card(0x220, 1, dma, audio, trace) {
    dma.Attach(bus);
    card.Attach(bus);
    for (uint32_t i = 0; i < 32767; ++i) memory.data()[0x10000 + i] = static_cast<uint8_t>(i * 13);
    bus.Out(0x22C, 0xD1);
  }
  void Play(uint8_t tc) {
    const uint16_t count = 32766;
    bus.Out(0x0A, 5);
    bus.Out(0x0C, 0);
    bus.Out(0x0B, 0x49);
    bus.Out(0x02, 0);
    bus.Out(0x02, 0);
    bus.Out(0x83, 1);
    bus.Out(0x03, count & 0xFF);
    bus.Out(0x03, count >> 8);
    bus.Out(0x0A, 1);
    for (uint8_t b : {uint8_t{0x40}, tc, uint8_t{0x14}, uint8_t{count & 0xFF}, uint8_t{count >> 8}}) {
      bus.Out(0x22C, b);
    }
  }
  platform::Trace trace;
  dos::Memory memory;
  hw::PortBus bus;
  hw::Dma8237 dma;
  CountingAudio audio;
  hw::SoundBlaster card;
  double now = 0;
};

// One second of a 20000 Hz clip (time constant 206) in steps of range(0) ms.
void BM_PlayOneSecond(benchmark::State& state) {
  Rig rig;
  rig.card.Advance(0);
  const int steps = 1000 / static_cast<int>(state.range(0));
  for (auto _ : state) {
    rig.Play(206);
    for (int i = 0; i < steps; ++i) {
      rig.now += state.range(0) / 1000.0;
      rig.card.Advance(rig.now);
    }
  }
  benchmark::DoNotOptimize(rig.audio.sum_);
  state.counters["samples_per_cpu_s"] =
      benchmark::Counter(static_cast<double>(rig.audio.count_), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayOneSecond)->Arg(1)->Arg(10)->Arg(55)->Unit(benchmark::kMicrosecond);

// One second of idle silence at 20000 Hz in 10 ms steps.
void BM_IdleOneSecond(benchmark::State& state) {
  Rig rig;
  rig.bus.Out(0x22C, 0x40);
  rig.bus.Out(0x22C, 206);
  rig.card.Advance(0);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      rig.now += 0.01;
      rig.card.Advance(rig.now);
    }
  }
  benchmark::DoNotOptimize(rig.audio.sum_);
}
BENCHMARK(BM_IdleOneSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
