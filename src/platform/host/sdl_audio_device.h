// The window host's sound: the default SDL audio device, fed through the cubic
// resampler from the card's rate and a lock-free ring read by the device's
// callback, with a lead of about 20 ms. Without a device it plays silently and
// the game does not notice.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/host/audio_out.h"
#include "platform/host/cubic_resampler.h"
#include "platform/host/sample_ring.h"

namespace host {

class TimingLog;

class SdlAudioDevice final : public AudioOut {
 public:
  // enabled false (--no-sound): no device is opened at all.
  // timing: where to note when sound after silence leaves the queue (may be null).
  SdlAudioDevice(bool enabled, TimingLog* timing = nullptr);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Write(std::span<const int16_t> samples, int rate_hz) override;

  // How long the program may sleep before it must write again for the device to
  // play on without a gap; negative when nothing audible is waiting (a gap in
  // silence is not heard, so sleeping on costs nothing).
  double SecondsUntilRefill() const;

  bool open() const { return device_ != 0; }

 private:
  // What the device's thread touches.
  struct Shared {
    explicit Shared(size_t capacity) : ring(capacity) {}
    SampleRing ring;
    std::atomic<uint64_t> takes{0};
    std::atomic<uint64_t> first_take_count{0};  // performance counter
    std::atomic<uint64_t> last_take_count{0};
    // With a timing log: a ring position the writer waits for, and the
    // performance counter of the take that handed it out (0 until then).
    std::atomic<uint64_t> watch_position{UINT64_MAX};
    std::atomic<uint64_t> watch_count{0};
  };
  void NoteTiming(uint64_t first_audible);
  static void Take(void* shared, uint8_t* stream, int len_bytes);

  uint32_t device_ = 0;
  int rate_hz_ = 0;
  size_t chunk_samples_ = 0;  // what the device takes at once
  size_t target_samples_ = 0;
  size_t high_samples_ = 0;
  double count_per_second_ = 1;
  std::unique_ptr<Shared> shared_;
  std::unique_ptr<CubicResampler> resampler_;
  std::vector<int16_t> buffer_;
  uint64_t audible_end_ = 0;  // ring position just after the last non-zero sample
  TimingLog* timing_ = nullptr;
  double watch_written_s_ = -1;  // when the watched sample was written; -1: none
};

}  // namespace host
