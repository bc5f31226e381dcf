#include "platform/host/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/host/sdl_audio_device.h"
#include "platform/host/sdl_events.h"
#include "platform/host/sdl_window.h"
#include "platform/host/timing_log.h"

namespace host {
namespace {

// While paused the game's thread wakes this often (ms) for what may end the run.
constexpr int kPausedWaitMs = 250;

// The card's output written to the host goes nowhere: with a device open the machine
// plays the card ahead into the device's ring instead.
class NoAudio final : public AudioOut {
 public:
  void Write(std::span<const int16_t>, int) override {}
};

// The parts of the window host, and its clock: the performance counter less the
// time spent paused, and the idle wait that sleeps until the next tick, an event or
// the sound ring's low mark.
class SdlHost final : public Host, public HostClock {
 public:
  explicit SdlHost(const HostSettings& settings)
      : timing_(TimingLog::FromEnvironment()),
        window_(settings, *this, timing_.get()),
        audio_(settings.sound, timing_.get()),
        events_(settings.mouse, settings.gamepad, window_, *this, timing_.get(),
                settings.pause_when_inactive
                    ? std::function<void(bool)>([this](bool paused) { SetPaused(paused); })
                    : nullptr) {
    if (settings.icon) window_.SetIcon(*settings.icon);
    count_per_second_ = static_cast<double>(SDL_GetPerformanceFrequency());
    start_count_ = SDL_GetPerformanceCounter();
    if (timing_) timing_->SetClock(start_count_, count_per_second_);
    events_.SetFocus(window_.HasInputFocus());
  }

  HostClock& clock() override { return *this; }
  InputSource& input() override { return events_; }
  FrameOut& frames() override { return window_; }
  AudioOut& audio() override { return no_audio_; }
  MessageBox& messages() override { return window_; }
  PulledAudio* pulled_audio() override { return audio_.open() ? &audio_ : nullptr; }

  uint64_t Ticks() override {
    return static_cast<uint64_t>(std::floor(Seconds() / kSecondsPerTick));
  }
  double Seconds() override { return (paused_ ? paused_at_s_ : RealSeconds()) - paused_s_; }
  void IdleUntilNextTick() override;

 private:
  double RealSeconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_count_) / count_per_second_;
  }
  void SetPaused(bool paused);

  std::unique_ptr<TimingLog> timing_;  // PIEKARNIA_TIMING, for the benchmarks
  SdlWindow window_;
  SdlAudioDevice audio_;
  NoAudio no_audio_;
  SdlEvents events_;
  uint64_t start_count_ = 0;
  double count_per_second_ = 1;
  bool paused_ = false;
  double paused_at_s_ = 0;  // the real time the pause began
  double paused_s_ = 0;     // the time spent paused before
};

void SdlHost::SetPaused(bool paused) {
  if (paused == paused_) return;
  if (paused) {
    paused_at_s_ = RealSeconds();
  } else {
    paused_s_ += RealSeconds() - paused_at_s_;
  }
  paused_ = paused;
  audio_.SetPaused(paused);
  window_.SetTitle(paused ? "Piekarnia (paused)" : "Piekarnia");
}

void SdlHost::IdleUntilNextTick() {
  window_.RedrawIfAsked();
  // An event taken in an earlier wait is still to be handed out: no sleeping on it.
  if (events_.pending()) return;
  // Paused, no tick comes: only an event (the focus back, the window closed) or a
  // stop signal, seen at the next poll.
  if (paused_) {
    events_.Wait(kPausedWaitMs);
    return;
  }
  const double now = Seconds();
  const double next_tick = (std::floor(now / kSecondsPerTick) + 1) * kSecondsPerTick;
  // Up to the tick boundary, not a hair before it: a wake just short of it would
  // only bring the game back to idle again at once.
  int wait_ms = static_cast<int>(std::ceil((next_tick - now) * 1000));
  // Never past the moment the sound ring runs low (the machine tops it up a tick
  // ahead at every tick, so this comes first only when a tick is missed).
  const double low_s = audio_.SecondsUntilLow();
  if (low_s >= 0) wait_ms = std::min(wait_ms, static_cast<int>(std::floor(low_s * 1000)));
  if (wait_ms <= 0) return;
  events_.Wait(wait_ms);
}

}  // namespace

std::unique_ptr<Host> MakeSdlHost(const HostSettings& settings) {
  return std::make_unique<SdlHost>(settings);
}

}  // namespace host
