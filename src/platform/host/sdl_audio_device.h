// The window host's sound: the default SDL audio device, fed through the
// resampler from the card's rate, with a lead of about 21 ms. Without a device it
// plays silently and the game does not notice.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/sdl_resampler.h"

namespace host {

class SdlAudioDevice final : public AudioOut {
 public:
  // enabled false (--no-sound): no device is opened at all.
  explicit SdlAudioDevice(bool enabled);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Write(std::span<const int16_t> samples, int rate_hz) override;

  // How long the program may sleep before the queue must be refilled to play on
  // without a gap; a negative value when nothing audible is queued (a gap in
  // silence is not heard, so sleeping on costs nothing).
  double SecondsUntilRefill() const;

  bool open() const { return device_ != 0; }

 private:
  size_t Queued() const;
  void Queue(const int16_t* samples, size_t count);

  uint32_t device_ = 0;
  int rate_hz_ = 0;
  size_t chunk_samples_ = 0;  // what the device takes at once
  size_t target_samples_ = 0;
  size_t high_samples_ = 0;
  std::unique_ptr<Resampler> resampler_;
  std::vector<int16_t> buffer_;
  std::vector<int16_t> silence_;
  uint64_t queued_total_ = 0;   // samples ever queued
  uint64_t audible_end_ = 0;    // queued_total_ just after the last non-zero sample
};

}  // namespace host
