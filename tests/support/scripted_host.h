// A host driven by the test: a virtual clock that the test sets and the machine's
// idling moves a tick at a time, input queued for given ticks, the frames presented
// and the sound written kept, and counts of what the machine asked of it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/pc_keys.h"

namespace support {

// Sound output that keeps every sample and the rate of every write; `heard` false
// makes it an output whose samples go nowhere.
class CaptureAudio : public host::AudioOut {
 public:
  void Write(std::span<const int16_t> samples, int rate_hz) override {
    samples_.insert(samples_.end(), samples.begin(), samples.end());
    rates_.push_back(rate_hz);
  }
  bool Heard() const override { return heard; }
  std::vector<int16_t> samples_;
  std::vector<int> rates_;  // one per Write
  bool heard = true;
};

class ScriptedHost : public host::CombinedHost {
 public:
  uint64_t Ticks() override;
  double Seconds() override { return seconds_; }
  void IdleUntilNextTick() override;
  void PollEvents(std::vector<host::InputEvent>& out) override;
  bool PresentDue() override { return true; }
  void Present(const host::Frame& frame) override;
  host::AudioOut& audio() override { return audio_out; }
  void ShowFatal(std::string_view message) override { fatal = message; }

  // The clock: at the start of a tick, or anywhere within one.
  void SetTicks(uint64_t ticks);
  void SetSeconds(double seconds) { seconds_ = seconds; }
  // The event reaches the machine at the first pump at or after that tick.
  void Queue(uint64_t tick, const host::InputEvent& e) { pending_.emplace_back(tick, e); }
  // The key goes down and up at that tick.
  void QueueKey(uint64_t tick, host::KeyCode key);

  CaptureAudio audio_out;
  int idles = 0;
  int pumps = 0;
  int presents = 0;
  std::vector<uint8_t> last_frame;  // the pixels of the last picture presented, row by row
  int last_width = 0, last_height = 0;
  std::string fatal;

 private:
  double seconds_ = 0;
  std::vector<std::pair<uint64_t, host::InputEvent>> pending_;
};

}  // namespace support
