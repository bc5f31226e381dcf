#include "platform/hw/card_playback.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hw {
namespace {

// Samples over which a jump in the output (start, cut, switch, volume) is ramped.
constexpr int kRampSamples = 16;
constexpr size_t kChunk = 1024;

float Gain(uint8_t master_volume) {
  // The output is mono: the average of the left (high) and right (low) nibbles.
  return static_cast<float>((master_volume >> 4) + (master_volume & 0x0F)) / 30.0f;
}

// Puts one sample out, spreading any jump over the ramp.
int16_t Emit(CardPlayback& p, float target, bool sounding) {
  if (p.jump_pending || sounding != p.was_sounding) {
    p.ramp_offset = p.last_out - target;
    p.ramp_left = kRampSamples;
    p.jump_pending = false;
    p.was_sounding = sounding;
  }
  float v = target;
  if (p.ramp_left > 0) {
    v += p.ramp_offset * static_cast<float>(p.ramp_left) / kRampSamples;
    --p.ramp_left;
  }
  p.last_out = v;
  return static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
}

class ChannelBytes final : public SampleBytes {
 public:
  ChannelBytes(DmaChannel& channel, const dos::Memory& memory)
      : channel_(channel), memory_(memory) {}
  size_t Pull(uint8_t* out, size_t n) override {
    bool reached_terminal = false;
    return TransferChannel(channel_, memory_, out, n, reached_terminal);
  }

 private:
  DmaChannel& channel_;
  const dos::Memory& memory_;
};

}  // namespace

void RenderPlayback(CardPlayback& p, SampleBytes& bytes, std::span<int16_t> out) {
  std::array<uint8_t, kChunk> in{};
  for (size_t at = 0; at < out.size();) {
    const size_t k = std::min(kChunk, out.size() - at);
    int16_t* dst = out.data() + at;
    at += k;
    if (p.Settled()) {  // idle and settled: plain silence, no per-sample work
      std::fill_n(dst, k, int16_t{0});
      continue;
    }
    size_t got = 0;
    if (p.playing) {
      got = bytes.Pull(in.data(), std::min<size_t>(k, p.bytes_left));
      p.bytes_left -= static_cast<uint32_t>(got);
      if (p.bytes_left == 0) p.playing = false;
    }
    // The speaker off keeps the transfer going but silences the DAC.
    const float scale = p.speaker_on ? 256.0f * Gain(p.master_volume) : 0.0f;
    for (size_t i = 0; i < got; ++i) {
      dst[i] = Emit(p, (static_cast<int>(in[i]) - 128) * scale, p.speaker_on);
    }
    // Past the block's end, or while the DMA channel gives nothing: silence.
    for (size_t i = got; i < k; ++i) dst[i] = Emit(p, 0.0f, false);
  }
}

void SkipPlayback(CardPlayback& p, SampleBytes& bytes, size_t n) {
  std::array<uint8_t, kChunk> in;
  for (size_t at = 0; at < n && p.playing;) {
    const size_t k = std::min(kChunk, n - at);
    at += k;
    const size_t got = bytes.Pull(in.data(), std::min<size_t>(k, p.bytes_left));
    p.bytes_left -= static_cast<uint32_t>(got);
    if (p.bytes_left == 0) p.playing = false;
  }
  // What was not heard needs no ramp from it.
  p.jump_pending = false;
  p.was_sounding = false;
  p.last_out = 0;
  p.ramp_offset = 0;
  p.ramp_left = 0;
}

void CardLookahead::Render(std::span<int16_t> out) {
  ChannelBytes bytes(channel_, *memory_);
  RenderPlayback(playback_, bytes, out);
}

}  // namespace hw
