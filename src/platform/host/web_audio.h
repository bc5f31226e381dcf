// The web host's sound: the card's samples resampled to the page's output rate and
// handed to the page in one piece before each wait (the page's AudioWorklet plays
// them and keeps its own lead). A thin consumer: it only converts and hands on.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/host/audio_out.h"
#include "platform/host/cubic_resampler.h"

namespace host {

class WebAudio final : public AudioOut {
 public:
  // rate_hz 0: no output (the samples are dropped).
  explicit WebAudio(int rate_hz) : resampler_(rate_hz > 0 ? rate_hz : 1), on_(rate_hz > 0) {}

  void Write(std::span<const int16_t> samples, int rate_hz) override;
  // Hands what has been written since the last flush to the page.
  void Flush();
  bool on() const { return on_; }
  // Whether anything but silence was written since the last flush.
  bool sounding() const { return sounding_; }

 private:
  CubicResampler resampler_;
  bool on_;
  bool sounding_ = false;
  std::vector<int16_t> pending_;
};

}  // namespace host
