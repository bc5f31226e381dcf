// A streaming resampler with almost no delay: 4-point cubic (Catmull-Rom)
// interpolation, two input samples behind the input. The web host's sound goes
// through it (the browser build has no libsoxr); the window's did before libsoxr.
// It leaves the mirror images of the card's 7-11 kHz output at about -25 dB
// (libsoxr: -88 dB; bench/sound/resampler_figures compares the two).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace host {

class CubicResampler {
 public:
  explicit CubicResampler(int out_rate_hz) : out_rate_hz_(out_rate_hz) {}

  // Appends the output samples the input completes. The input rate may change from
  // one call to the next (a new clip): the stream goes on at the new rate.
  // Samples with rate_hz <= 0 are ignored.
  void Put(std::span<const int16_t> samples, int rate_hz, std::vector<int16_t>& out);

  int out_rate_hz() const { return out_rate_hz_; }

 private:
  int out_rate_hz_;
  // The last four input samples; output lies between window_[1] and window_[2].
  float window_[4] = {};
  // Where the next output sample lies past window_[1], in units of 1/out_rate_hz_
  // of an input sample: exact, so that no drift builds up over a long run.
  int64_t phase_ = 0;
};

}  // namespace host
