// A sound device that takes its samples itself, a period at a time, from a ring the
// program keeps filled ahead: the window's audio device (and a browser's audio
// worklet). The program may fill the ring again where the device has not taken yet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace host {

class PullRing;
class Resampler;

class PulledAudio {
 public:
  virtual ~PulledAudio() = default;

  virtual int rate_hz() const = 0;
  // What the device takes at once; the lead in the ring must cover it.
  virtual size_t period_samples() const = 0;
  virtual PullRing& ring() = 0;
  // A resampler from a rate of the card's to the device's rate.
  virtual std::unique_ptr<Resampler> MakeResampler(double in_rate_hz) = 0;
  // The first sample of a sound after silence went into the ring at this position,
  // at this time on the host's clock (the benchmarks' timing log notes when the
  // device takes it).
  virtual void NoteSoundStart(uint64_t /*position*/, double /*written_s*/) {}
};

}  // namespace host
