// The web host's sound: the page's AudioWorklet as a device that pulls (PulledAudio).
// The machine plays the card ahead into the ring; the worklet cannot read the
// program's memory, so the host is the ring's reader in its stead: at each wake it
// takes what the worklet will play until the host's next wake, and a margin, and
// hands it over with its ring position. The worklet plays ring position p at its
// context's frame p + base, so the ring's reader moves with the device's own clock.
// What lies past what was taken may still be rendered again (a clip the game
// starts), so a clip is heard at most a wake and the margin later.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/pull_ring.h"
#include "platform/host/pulled_audio.h"

namespace host {

class WebAudio final : public PulledAudio {
 public:
  // rate_hz: the page's output rate; lead_samples: how far past the worklet's place
  // the host takes at a wake (its wake interval and a margin), guard_samples: the
  // same while the ring is quiet.
  WebAudio(int rate_hz, size_t lead_samples, size_t guard_samples);

  int rate_hz() const override { return rate_hz_; }
  // What the host takes at once: a sound the game starts is placed no further ahead
  // of what was taken.
  size_t period_samples() const override { return quiet() ? guard_ : lead_; }
  PullRing& ring() override { return ring_; }
  std::unique_ptr<Resampler> MakeResampler(double in_rate_hz) override;
  void NoteSoundStart(uint64_t position, double written_s) override;

  // Takes from the ring up to `place` (the worklet's place, in ring positions) plus
  // `ahead` samples into `out`; what lies before `place` is too late and is
  // dropped. Returns the ring position of out[0].
  uint64_t Take(uint64_t place, size_t ahead, std::vector<int16_t>& out);

  // Whether the ring is quiet: what was taken last is a long run of silence and no
  // sound after silence was written since. The machine tells of every sound written
  // after silence the device has passed, so the host need not take ahead then: a
  // sound the game starts is placed where the worklet is about to play.
  bool quiet() const;

 private:
  void Count(const std::vector<int16_t>& taken);

  int rate_hz_;
  size_t lead_;
  size_t guard_;
  PullRing ring_;
  std::vector<int16_t> late_;
  uint64_t silent_run_ = 0;  // zero samples taken since the last non-zero one
  uint64_t sound_at_ = 0;    // the last sound after silence written, its end
  bool sound_noted_ = false;
};

}  // namespace host
