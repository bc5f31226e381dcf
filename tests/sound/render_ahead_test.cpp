// The card played ahead into a pulling device's ring, on a clock of the test's own:
// the device takes a period at the times the test says, the machine syncs at every
// tick and right after the game programs the card.
#include "platform/render_ahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "card_rig.h"
#include "platform/host/host_clock.h"
#include "platform/host/pulled_audio.h"
#include "platform/host/resampler.h"
#include "platform/host/soxr_resampler.h"

namespace {

using sound_test::CardRig;

constexpr int kRateHz = 10000;  // the card at time constant 156: one device sample each
constexpr uint8_t kTc = 156;
constexpr size_t kPeriod = 256;  // 25.6 ms
constexpr uint32_t kClip = 0x10000;
constexpr uint32_t kOtherClip = 0x20000;

// Output j is input floor(j / ratio): aligned with the input and exact, so that what
// the device takes can be compared with the card's own samples one for one.
class HoldResampler final : public host::Resampler {
 public:
  explicit HoldResampler(double ratio) : ratio_(ratio) {}
  void Put(std::span<const int16_t> samples, std::vector<int16_t>& out) override {
    for (const int16_t v : samples) {
      ++in_;
      for (; static_cast<double>(out_) / ratio_ < static_cast<double>(in_); ++out_)
        out.push_back(v);
    }
  }
  void Flush(std::vector<int16_t>&) override {}

 private:
  double ratio_;
  uint64_t in_ = 0, out_ = 0;
};

class FakeDevice final : public host::PulledAudio {
 public:
  // rate_hz other than the card's: resampled with libsoxr, as in the window.
  explicit FakeDevice(int rate_hz = kRateHz)
      : rate_hz_(rate_hz), period_(kPeriod * rate_hz / kRateHz) {}
  int rate_hz() const override { return rate_hz_; }
  size_t period_samples() const override { return period_; }
  host::PullRing& ring() override { return ring_; }
  std::unique_ptr<host::Resampler> MakeResampler(double in_rate_hz) override {
    if (rate_hz_ != kRateHz) return std::make_unique<host::SoxrResampler>(in_rate_hz, rate_hz_);
    return std::make_unique<HoldResampler>(kRateHz / in_rate_hz);
  }
  void Take(double now_s) {
    std::vector<int16_t> chunk(period_);
    const uint64_t from = ring_.taken();
    const size_t n = ring_.Take(chunk.data(), period_);
    short_takes += n < period_;
    taken.insert(taken.end(), chunk.begin(), chunk.begin() + static_cast<ptrdiff_t>(n));
    take_at.push_back({now_s, from});
  }
  int rate_hz_;
  size_t period_;
  host::PullRing ring_{1 << 15};
  std::vector<int16_t> taken;  // every ring position the device took, in order
  struct TakeTime {
    double s;
    uint64_t from;
  };
  std::vector<TakeTime> take_at;
  int short_takes = 0;
};

// The world: the device taking periods (at `speed` times our clock's pace), the
// machine syncing at every tick and after every act of the game. What the card
// played in time is played again on a second card for comparison.
class World {
 public:
  // round_s: the machine's rounds between ticks (0: none), which sync too.
  World(double speed, double take_phase_s, double round_s = 0, int device_rate_hz = kRateHz)
      : device_(device_rate_hz),
        rig_(trace_),
        truth_rig_(trace_),
        take_s_(kPeriod / (kRateHz * speed)),
        next_take_s_(take_phase_s),
        round_s_(round_s),
        next_round_s_(round_s > 0 ? round_s : 1e9) {
    Act(0, [](CardRig& r) { r.Dsp({0xD1, 0x40, kTc}); });
  }

  void Until(double t) {
    for (;;) {
      const double next = std::min({next_take_s_, next_tick_s_, next_round_s_});
      if (next > t) return;
      if (next == next_take_s_) {
        device_.Take(next_take_s_);
        next_take_s_ += take_s_;
      } else if (next == next_tick_s_) {
        Sync(next_tick_s_);
        next_tick_s_ += host::kSecondsPerTick;
      } else {
        Sync(next_round_s_);
        next_round_s_ += round_s_;
      }
    }
  }
  // The game does something to the card at t; the machine's next round syncs.
  void Act(double t, const std::function<void(CardRig&)>& act) {
    Until(t);
    act(rig_);
    acts_.push_back({syncs_.size(), act});
    Sync(t);
  }

  // What the card played in time, sample by sample.
  std::vector<int16_t> Truth() {
    size_t next_act = 0;
    for (size_t i = 0; i < syncs_.size(); ++i) {
      while (next_act < acts_.size() && acts_[next_act].before_sync == i) {
        acts_[next_act++].act(truth_rig_);
      }
      truth_rig_.card.Advance(syncs_[i]);
    }
    return truth_rig_.audio.samples_;
  }
  // The time of the device's take that handed out a ring position.
  double TakeTimeOf(uint64_t position) const {
    for (const auto& t : device_.take_at) {
      if (position >= t.from && position < t.from + device_.period_samples()) return t.s;
    }
    return -1;
  }
  double FirstTakeAfter(double s) const {
    for (const auto& t : device_.take_at) {
      if (t.s >= s) return t.s;
    }
    return -1;
  }

  FakeDevice device_;
  platform::RenderAhead ahead_{device_};
  int top_ups = 0;  // syncs that wrote on at the end without rendering anything again

 private:
  void Sync(double t) {
    const uint64_t written = device_.ring_.written();
    const uint64_t rerenders = ahead_.rerenders();
    ahead_.Sync(rig_.card, t);
    top_ups += device_.ring_.written() > written && ahead_.rerenders() == rerenders;
    syncs_.push_back(t);
  }
  struct Act_ {
    size_t before_sync;
    std::function<void(CardRig&)> act;
  };
  platform::Trace trace_;
  CardRig rig_;
  CardRig truth_rig_;
  double take_s_;
  double next_take_s_;
  double round_s_;
  double next_round_s_;
  double next_tick_s_ = 0;
  std::vector<double> syncs_;
  std::vector<Act_> acts_;
};

void Ramp(CardRig& r, uint32_t at, uint32_t n, int step) {
  for (uint32_t i = 0; i < n; ++i) r.memory.data()[at + i] = static_cast<uint8_t>(i * step + 1);
}

size_t FirstSound(const std::vector<int16_t>& s, size_t from = 0) {
  for (size_t i = from; i < s.size(); ++i) {
    if (s[i] != 0) return i;
  }
  return s.size();
}

// The device's samples from `from` on against the card's own, `offset` positions
// earlier: the first position where they differ (`to` when none does).
size_t FirstDifference(const std::vector<int16_t>& taken, const std::vector<int16_t>& truth,
                       size_t offset, size_t from, size_t to) {
  for (size_t p = from; p < to; ++p) {
    if (p - offset >= truth.size() || taken[p] != truth[p - offset]) return p;
  }
  return to;
}

struct Pace {
  double speed;  // of the device's takes against our clock
  double take_phase_s;
};
const Pace kPaces[] = {{1.0, 0.003}, {1.0, 0.021}, {1.07, 0.011}, {0.95, 0.017}};

TEST(RenderAhead, AClipStartedOverForeseenSilenceComesOutAtOnceWholeAndOnce) {
  for (const Pace& pace : kPaces) {
    // At a tick too: the card has played nothing since the round before.
    for (const double start_s : {0.30, 0.3137, 1.2345, 6 * host::kSecondsPerTick}) {
      SCOPED_TRACE(::testing::Message() << "speed " << pace.speed << " phase " << pace.take_phase_s
                                        << " start " << start_s);
      World w(pace.speed, pace.take_phase_s);
      w.Act(0.1, [](CardRig& r) { Ramp(r, kClip, 2000, 7); });
      w.Act(start_s, [](CardRig& r) { r.Play(kClip, 2000, kTc); });
      w.Until(start_s + 0.5);
      const auto truth = w.Truth();
      const auto& taken = w.device_.taken;
      const size_t first = FirstSound(taken);
      ASSERT_LT(first, taken.size());
      // With the device's next take after the start.
      EXPECT_EQ(w.TakeTimeOf(first), w.FirstTakeAfter(start_s));
      // From its first sample to past its end, every sample the card played, once.
      const size_t offset = first - FirstSound(truth);
      const size_t end = first + 2100;
      ASSERT_LE(end, taken.size());
      const size_t d = FirstDifference(taken, truth, offset, first, end);
      EXPECT_EQ(d, end);
      EXPECT_EQ(w.device_.short_takes, 0);
    }
  }
}

TEST(RenderAhead, AVolumeChangeTakesEffectWhereTheDeviceIsAndMovesNothing) {
  for (const Pace& pace : kPaces) {
    SCOPED_TRACE(::testing::Message() << "speed " << pace.speed << " phase " << pace.take_phase_s);
    World w(pace.speed, pace.take_phase_s);
    w.Act(0.1, [](CardRig& r) { Ramp(r, kClip, 5000, 3); });
    w.Act(0.2, [](CardRig& r) { r.Play(kClip, 5000, kTc); });
    w.Act(0.4321, [](CardRig& r) { r.Volume(0x66); });
    w.Until(1.0);
    const auto truth = w.Truth();
    const auto& taken = w.device_.taken;
    const size_t first = FirstSound(taken);
    const size_t offset = first - FirstSound(truth);
    // Up to the change as the card played it; from a period and a fade after it
    // the same again: the clip neither jumps ahead nor repeats.
    const size_t change = offset + static_cast<size_t>(0.2321 * kRateHz) + FirstSound(truth);
    EXPECT_GE(FirstDifference(taken, truth, offset, first, change + 1), change - kPeriod);
    const size_t after = change + 2 * kPeriod;
    const size_t end = first + 5100;
    EXPECT_EQ(FirstDifference(taken, truth, offset, after, end), end);
    EXPECT_EQ(w.device_.short_takes, 0);
  }
}

// A clip loaded over the one playing, without a new start: the card reads the new
// bytes as it plays on, and so does the device from the next round on.
TEST(RenderAhead, BytesChangedUnderThePlayingClipAreHeardWhereTheCardPlaysThem) {
  for (const Pace& pace : kPaces) {
    SCOPED_TRACE(::testing::Message() << "speed " << pace.speed << " phase " << pace.take_phase_s);
    World w(pace.speed, pace.take_phase_s);
    w.Act(0.1, [](CardRig& r) { Ramp(r, kClip, 6000, 3); });
    w.Act(0.2, [](CardRig& r) { r.Play(kClip, 6000, kTc); });
    w.Act(0.41, [](CardRig& r) { Ramp(r, kClip, 6000, 5); });  // no port touched
    w.Until(1.0);
    const auto truth = w.Truth();
    const auto& taken = w.device_.taken;
    const size_t first = FirstSound(taken);
    const size_t offset = first - FirstSound(truth);
    // Within a tick and a period of the change the device plays the card's samples.
    const size_t change = offset + static_cast<size_t>(0.21 * kRateHz) + FirstSound(truth);
    const size_t after = change + static_cast<size_t>(host::kSecondsPerTick * kRateHz) + kPeriod;
    const size_t end = first + 6100;
    EXPECT_EQ(FirstDifference(taken, truth, offset, after, end), end);
  }
}

TEST(RenderAhead, TheRingStaysAheadOnATopUpATickAndRendersAgainOnlyWhenAsked) {
  for (const Pace& pace : kPaces) {
    SCOPED_TRACE(::testing::Message() << "speed " << pace.speed << " phase " << pace.take_phase_s);
    World w(pace.speed, pace.take_phase_s, 0.004);  // a round every 4 ms besides the ticks
    w.Act(0.1, [](CardRig& r) { Ramp(r, kClip, 30000, 1); });
    w.Act(0.2, [](CardRig& r) { r.Play(kClip, 30000, kTc); });  // 3 s, cut at 2.5 s
    w.Act(2.5, [](CardRig& r) { r.Fill(kOtherClip, 100, 128), r.Play(kOtherClip, 100, kTc); });
    w.Until(10.0);
    EXPECT_EQ(w.device_.short_takes, 0);
    EXPECT_EQ(w.ahead_.rerenders(), 3u);  // the card set up, the two starts
    const double ticks = 10.0 / host::kSecondsPerTick;
    EXPECT_LE(w.top_ups, ticks * pace.speed + 3);
    EXPECT_GE(w.top_ups, ticks * pace.speed / 2);
  }
}

// Through libsoxr to 48 kHz: a seam in the middle of a sound (the volume halved, a
// new clip cutting the old one) steps no further than the sound itself does.
TEST(RenderAhead, SeamsThroughTheResamplerDoNotClick) {
  World w(1.0, 0.007, 0.004, 48000);
  const auto sine = [](CardRig& r, uint32_t at, uint32_t n, double hz) {
    for (uint32_t i = 0; i < n; ++i) {
      r.memory.data()[at + i] = static_cast<uint8_t>(
          std::lround(128 + 100 * std::sin(2 * std::numbers::pi * hz * i / kRateHz)));
    }
  };
  w.Act(0.1, [&](CardRig& r) { sine(r, kClip, 20000, 300), sine(r, kOtherClip, 20000, 400); });
  w.Act(0.2, [](CardRig& r) { r.Play(kClip, 20000, kTc); });
  w.Act(0.5123, [](CardRig& r) { r.Volume(0x77); });
  w.Act(0.8456, [](CardRig& r) { r.Play(kOtherClip, 20000, kTc); });
  w.Until(1.2);
  const auto& taken = w.device_.taken;
  // A 400 Hz sine of amplitude 100 x 256 steps at most about 1350 between two
  // samples at 48 kHz; a click would be a step of thousands.
  int worst = 0;
  for (size_t i = 1; i < taken.size(); ++i)
    worst = std::max(worst, std::abs(taken[i] - taken[i - 1]));
  EXPECT_LT(worst, 1500);
  EXPECT_GT(worst, 1000);  // the sound was there
  EXPECT_EQ(w.device_.short_takes, 0);
}

}  // namespace
