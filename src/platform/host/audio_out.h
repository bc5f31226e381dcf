// Sound leaving the emulated card for the real speaker (or a file).
#pragma once

#include <cstdint>
#include <span>

namespace host {

// Signed 16-bit mono samples at the card's current rate; the host resamples them
// to its device rate.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void Write(std::span<const int16_t> samples, int rate_hz) = 0;
  // False when the samples go nowhere: the card then moves its playback on without
  // computing them and writes nothing.
  virtual bool Heard() const { return true; }
};

}  // namespace host
