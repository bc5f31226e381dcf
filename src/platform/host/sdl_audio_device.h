// The window host's sound device: the default SDL audio device, which takes a
// period of about 21 ms at a time from a ring the machine keeps filled ahead
// (platform/render_ahead.h) and resamples into with libsoxr. Without a device the
// host plays silently, says so in one line, and the game does not notice.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/host/pull_ring.h"
#include "platform/host/pulled_audio.h"

namespace host {

class TimingLog;

class SdlAudioDevice final : public PulledAudio {
 public:
  // enabled false (--no-sound): no device is opened at all.
  // timing: where to note when sound after silence leaves the ring (may be null).
  SdlAudioDevice(bool enabled, TimingLog* timing = nullptr);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool open() const { return device_ != 0; }
  // A paused device takes nothing from the ring and plays silence.
  void SetPaused(bool paused);

  int rate_hz() const override { return rate_hz_; }
  size_t period_samples() const override { return period_samples_; }
  PullRing& ring() override { return shared_->ring; }
  std::unique_ptr<Resampler> MakeResampler(double in_rate_hz) override;
  void NoteSoundStart(uint64_t position, double written_s) override;

  // Seconds until the ring holds less than a period, the latest moment to top it
  // up; negative while it holds nothing (a gap in silence is not heard).
  double SecondsUntilLow() const;

 private:
  // What the device's thread touches.
  struct Shared {
    explicit Shared(size_t capacity) : ring(capacity) {}
    PullRing ring;
    // With a timing log: a ring position to watch for, and the performance counter
    // of the take that handed it out (0 until then).
    std::atomic<uint64_t> watch_position{UINT64_MAX};
    std::atomic<uint64_t> watch_count{0};
  };
  static void Take(void* shared, uint8_t* stream, int len_bytes);

  uint32_t device_ = 0;
  int rate_hz_ = 0;
  size_t period_samples_ = 0;
  std::unique_ptr<Shared> shared_;
  TimingLog* timing_ = nullptr;
  double watch_written_s_ = -1;  // when the watched sample was written; -1: none
};

}  // namespace host
