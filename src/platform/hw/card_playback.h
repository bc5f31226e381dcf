// What the Sound Blaster plays, apart from its ports: the state its output follows
// and the rendering of that state into samples. The card renders through it in
// time; a copy (CardLookahead) renders the very same samples ahead of time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/hw/dma8237.h"

namespace dos {
class Memory;
}

namespace hw {

// The classic 11 kHz until the program sets a time constant.
inline constexpr double kCardRateDefaultHz = 1000000.0 / (256 - 166);

// Where the card's sample bytes come from: its DMA channel.
class SampleBytes {
 public:
  virtual ~SampleBytes() = default;
  // Up to n bytes; fewer at the channel's terminal count or while it is masked.
  virtual size_t Pull(uint8_t* out, size_t n) = 0;
};

struct CardPlayback {
  double rate_hz = kCardRateDefaultHz;  // 1000000 / (256 - time constant)
  bool speaker_on = false;              // off: the transfer goes on, the output is silent
  bool playing = false;
  uint32_t bytes_left = 0;       // of the DSP's block
  uint8_t master_volume = 0xFF;  // mixer register 22h: left high nibble, right low

  // Declicking: a jump (start, cut, speaker, volume) is spread over a few samples as
  // an offset fading to zero.
  bool jump_pending = false;
  bool was_sounding = false;
  float last_out = 0;
  float ramp_offset = 0;
  int ramp_left = 0;

  // Nothing but silence comes until the card is programmed again.
  bool Settled() const { return !playing && ramp_left == 0 && last_out == 0 && !jump_pending; }
};

// Renders out.size() samples of the playback, pulling its bytes.
void RenderPlayback(CardPlayback& playback, SampleBytes& bytes, std::span<int16_t> out);
// Moves the playback on by n samples that nobody hears: the same bytes pulled as
// RenderPlayback pulls for them, no sample computed, the output left at rest.
void SkipPlayback(CardPlayback& playback, SampleBytes& bytes, size_t n);

// A copy of the card's playback and of its DMA channel: plays on what the card would
// play if nobody touched it, touching neither the card nor the DMA controller (the
// bytes are read from memory as they stand now).
class CardLookahead {
 public:
  CardLookahead(const CardPlayback& playback, const DmaChannel& channel, const dos::Memory& memory)
      : playback_(playback), channel_(channel), memory_(&memory) {}

  void Render(std::span<int16_t> out);
  double rate_hz() const { return playback_.rate_hz; }
  bool settled() const { return playback_.Settled(); }

 private:
  CardPlayback playback_;
  DmaChannel channel_;
  const dos::Memory* memory_;
};

}  // namespace hw
