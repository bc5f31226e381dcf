// A bare emulated card for tests: memory, port bus, DMA controller and a Sound
// Blaster at 220h on channel 1, writing into a capturing audio output.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/dos/memory.h"
#include "platform/host/host.h"
#include "platform/hw/dma8237.h"
#include "platform/hw/port_bus.h"
#include "platform/hw/sound_blaster.h"
#include "platform/trace.h"
#include "scripted_host.h"

namespace sound_test {

using support::CaptureAudio;

inline int PeakOf(std::span<const int16_t> s) {
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

struct CardRig {
  static constexpr uint16_t kBase = 0x220;
  static constexpr int kChannel = 1;

  explicit CardRig(platform::Trace& t)
      : trace(t), dma(memory), card(kBase, kChannel, dma, audio, trace) {
    dma.Attach(bus);
    card.Attach(bus);
  }

  void Dsp(std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) bus.Out(kBase + 0x0C, b);
  }
  // Programs channel 1 for a single-cycle read of count + 1 bytes at linear.
  void ProgramDma(uint32_t linear, uint16_t count) {
    bus.Out(0x0A, 4 + kChannel);
    bus.Out(0x0C, 0);
    bus.Out(0x0B, 0x48 + kChannel);
    bus.Out(0x02, linear & 0xFF);
    bus.Out(0x02, (linear >> 8) & 0xFF);
    bus.Out(0x83, (linear >> 16) & 0x0F);
    bus.Out(0x03, count & 0xFF);
    bus.Out(0x03, count >> 8);
    bus.Out(0x0A, kChannel);
  }
  // A clip of n bytes at linear, played at time constant tc from the DMA channel.
  void Play(uint32_t linear, uint32_t n, uint8_t tc) {
    ProgramDma(linear, static_cast<uint16_t>(n - 1));
    Dsp({0x40, tc, 0x14, static_cast<uint8_t>((n - 1) & 0xFF), static_cast<uint8_t>((n - 1) >> 8)});
  }
  void Fill(uint32_t linear, uint32_t n, uint8_t value) {
    std::fill_n(memory.data() + linear, n, value);
  }
  // Moves the card's clock on by the seconds given.
  void AdvanceBy(double seconds) {
    card_time += seconds;
    card.Advance(card_time);
  }
  void Volume(uint8_t v) {
    bus.Out(kBase + 4, 0x22);
    bus.Out(kBase + 5, v);
  }

  platform::Trace& trace;
  dos::Memory memory;
  hw::PortBus bus;
  hw::Dma8237 dma;
  CaptureAudio audio;
  hw::SoundBlaster card;
  double card_time = 0;
};

}  // namespace sound_test
