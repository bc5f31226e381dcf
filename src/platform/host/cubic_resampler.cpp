#include "platform/host/cubic_resampler.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

int16_t CatmullRom(const float (&w)[4], float t) {
  const float v =
      w[1] +
      0.5f * t *
          (w[2] - w[0] +
           t * (2 * w[0] - 5 * w[1] + 4 * w[2] - w[3] + t * (3 * (w[1] - w[2]) + w[3] - w[0])));
  return static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
}

}  // namespace

void CubicResampler::Put(std::span<const int16_t> samples, int rate_hz, std::vector<int16_t>& out) {
  if (rate_hz <= 0) return;
  const auto out_rate = static_cast<int64_t>(out_rate_hz_);
  for (const int16_t sample : samples) {
    window_[0] = window_[1];
    window_[1] = window_[2];
    window_[2] = window_[3];
    window_[3] = sample;
    // Output samples fall every rate_hz / out_rate_hz input samples.
    while (phase_ < out_rate) {
      out.push_back(CatmullRom(window_, static_cast<float>(phase_) / static_cast<float>(out_rate)));
      phase_ += rate_hz;
    }
    phase_ -= out_rate;
  }
}

}  // namespace host
