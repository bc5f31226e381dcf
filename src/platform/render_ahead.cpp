#include "platform/render_ahead.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/host/host_clock.h"
#include "platform/host/pulled_audio.h"
#include "platform/host/resampler.h"
#include "platform/hw/sound_blaster.h"

namespace platform {
namespace {

// Card samples a new stretch's resampler is run in on (the card's own samples just
// before the stretch): enough for the filter's reach, so a seam has no run-in of
// its own.
constexpr size_t kRunInSamples = 64;
// Card samples foreseen at a time.
constexpr size_t kForeseePiece = 256;
// A seam between what was foreseen and what is rendered again is faded over this.
constexpr double kSeamFadeSeconds = 0.001;
// The top-up comes with a tick's housekeeping; a tick's wake may come this late.
constexpr double kSlackSeconds = 0.010;

}  // namespace

RenderAhead::RenderAhead(host::PulledAudio& device) : device_(device), ring_(device.ring()) {
  const double rate = device.rate_hz();
  const auto tick = static_cast<size_t>(std::ceil(host::kSecondsPerTick * rate));
  const auto slack = static_cast<size_t>(std::ceil(kSlackSeconds * rate));
  // At a tick the ring must last to the next tick and still hold a period for the
  // take that may come just before it.
  low_mark_ = tick + device.period_samples() + slack;
  high_mark_ = low_mark_ + tick;
  fade_ = std::max<size_t>(1, static_cast<size_t>(std::lround(kSeamFadeSeconds * rate)));
}

RenderAhead::~RenderAhead() = default;

void RenderAhead::Write(std::span<const int16_t> samples, int) {
  played_.insert(played_.end(), samples.begin(), samples.end());
}

void RenderAhead::Sync(hw::SoundBlaster& card, double now_s) {
  const bool programmed = card.changes() != seen_changes_;
  const bool new_block = card.starts() != seen_starts_;
  seen_changes_ = card.changes();
  seen_starts_ = card.starts();
  played_.clear();
  card.Advance(now_s, *this);
  const hw::CardLookahead state = card.Lookahead();

  if (!started_) {
    started_ = true;
    const std::vector<int16_t> silence(kRunInSamples, 0);
    Start(state, played_, silence, ring_.written(), host::PullRing::Late::kShift, now_s);
  } else {
    Stretch& s = stretch_;
    const size_t overlap = std::min(played_.size(), s.foreseen.size());
    size_t same = 0;
    while (same < overlap && played_[same] == s.foreseen[same]) ++same;
    if (same < overlap || programmed) {
      // From the first sample that departs from the foresight (or from now, when the
      // card was programmed and has not yet played otherwise), everything not taken
      // is rendered again. A new block comes out at once, from its first sample,
      // where the device has already taken past its place; any other change takes
      // effect where the device is.
      std::vector<int16_t> run_in(kRunInSamples, 0);
      std::vector<int16_t> before = history_;
      before.insert(before.end(), played_.begin(), played_.begin() + same);
      if (!before.empty()) {
        if (state.rate_hz() == history_rate_hz_) {
          const size_t n = std::min(before.size(), run_in.size());
          std::fill(run_in.begin(), run_in.end(), before[before.size() - n]);
          std::copy(before.end() - n, before.end(), run_in.end() - n);
        } else {  // another rate: the card's last sample held
          std::fill(run_in.begin(), run_in.end(), before.back());
        }
      }
      const double place = s.origin + static_cast<double>(s.checked + same) * s.ratio;
      auto position = static_cast<uint64_t>(std::max(0.0, std::round(place)));
      // A device slower than our clock lags behind the card; a new block does not
      // wait for that lag (what it cuts off is cut off a little early instead).
      if (new_block) position = std::min(position, ring_.taken() + device_.period_samples());
      Start(state, std::span(played_).subspan(same), run_in, position,
            new_block ? host::PullRing::Late::kShift : host::PullRing::Late::kDrop, now_s);
      ++rerenders_;
    } else {
      s.foreseen.erase(s.foreseen.begin(), s.foreseen.begin() + static_cast<ptrdiff_t>(same));
      s.checked += same;
      if (played_.size() > same) {
        // The card has played past what was foreseen (the device takes slower than
        // our clock runs): its own samples carry the stretch on.
        Feed(s, std::span(played_).subspan(same));
        s.checked += played_.size() - same;
        s.ahead = state;
      } else if (state.settled() && ring_.taken() >= audible_end_) {
        // In silence, a stretch whose place has drifted from the device's (the two
        // clocks differ) starts again where the device is: silence left out or put
        // in is not heard.
        const double lag = s.origin + static_cast<double>(s.checked) * s.ratio -
                           static_cast<double>(ring_.taken());
        if (std::abs(lag) > 2.0 * static_cast<double>(device_.period_samples())) {
          const std::vector<int16_t> silence(kRunInSamples, 0);
          Start(state, {}, silence, ring_.taken(), host::PullRing::Late::kShift, now_s);
        }
      }
    }
  }

  history_.insert(history_.end(), played_.begin(), played_.end());
  if (history_.size() > kRunInSamples) {
    history_.erase(history_.begin(), history_.end() - kRunInSamples);
  }
  history_rate_hz_ = state.rate_hz();
  TopUp(now_s);
}

void RenderAhead::Start(const hw::CardLookahead& state, std::span<const int16_t> known,
                        std::span<const int16_t> run_in, uint64_t position,
                        host::PullRing::Late late, double now_s) {
  Stretch s;
  s.rate_hz = state.rate_hz();
  s.ratio = device_.rate_hz() / s.rate_hz;
  s.resampler = device_.MakeResampler(s.rate_hz);
  // The resampler's output is aligned with its input: its output j lies at input
  // position j / ratio. After the run-in, the first output kept is the first at or
  // past the stretch's first sample, and it goes to `position`.
  const double run_in_out = static_cast<double>(run_in.size()) * s.ratio;
  s.discard = static_cast<size_t>(std::ceil(run_in_out));
  s.origin = static_cast<double>(position) - (static_cast<double>(s.discard) - run_in_out);
  Feed(s, run_in);
  Feed(s, known);
  s.checked = known.size();
  s.ahead = state;
  const uint64_t target = ring_.taken() + high_mark_;
  Foresee(s, target > position ? static_cast<size_t>(target - position) : 0);

  const host::PullRing::Replaced r = ring_.Replace(position, s.pending, s.before, late, fade_);
  if (r.first != position) s.origin += static_cast<double>(r.first - position);
  const size_t skipped = r.first < r.start ? static_cast<size_t>(r.start - r.first) : 0;
  NoteWritten(r.start, std::span(s.pending).subspan(std::min(skipped, s.pending.size()), r.stored),
              true, now_s);
  s.pending.erase(
      s.pending.begin(),
      s.pending.begin() + static_cast<ptrdiff_t>(std::min(s.pending.size(), skipped + r.stored)));
  stretch_ = std::move(s);
}

void RenderAhead::Feed(Stretch& s, std::span<const int16_t> card_samples) {
  if (card_samples.empty()) return;
  scratch_.clear();
  s.resampler->Put(card_samples, scratch_);
  const size_t drop = std::min(s.discard, scratch_.size());
  if (drop > 0) s.before = scratch_[drop - 1];
  s.discard -= drop;
  s.pending.insert(s.pending.end(), scratch_.begin() + static_cast<ptrdiff_t>(drop),
                   scratch_.end());
}

// Foresees card samples until the stretch has `until` samples of output pending.
void RenderAhead::Foresee(Stretch& s, size_t until) {
  std::vector<int16_t> piece(kForeseePiece);
  while (s.pending.size() < until) {
    s.ahead->Render(piece);
    s.foreseen.insert(s.foreseen.end(), piece.begin(), piece.end());
    Feed(s, piece);
  }
}

// Once the ring runs below the low mark (about once a tick), up to the high mark.
void RenderAhead::TopUp(double now_s) {
  Stretch& s = stretch_;
  const uint64_t taken = ring_.taken();
  if (ring_.written() >= taken + low_mark_) return;
  const uint64_t end = ring_.written() + s.pending.size();
  if (end < taken + high_mark_)
    Foresee(s, static_cast<size_t>(taken + high_mark_ - ring_.written()));
  if (s.pending.empty()) return;
  const uint64_t at = ring_.written();
  const size_t n = ring_.Append(s.pending);
  NoteWritten(at, std::span(s.pending).first(n), false, now_s);
  s.pending.erase(s.pending.begin(), s.pending.begin() + static_cast<ptrdiff_t>(n));
}

// Keeps the end of the sound in the ring, and tells the device where a sound after
// silence begins.
void RenderAhead::NoteWritten(uint64_t position, std::span<const int16_t> samples, bool replaced,
                              double now_s) {
  if (replaced) audible_end_ = std::min(audible_end_, position);
  const auto first = std::find_if(samples.begin(), samples.end(), [](int16_t v) { return v != 0; });
  if (first == samples.end()) return;
  const auto last =
      std::find_if(samples.rbegin(), samples.rend(), [](int16_t v) { return v != 0; });
  if (ring_.taken() >= audible_end_) {
    device_.NoteSoundStart(position + static_cast<uint64_t>(first - samples.begin()), now_s);
  }
  audible_end_ = std::max(audible_end_, position + static_cast<uint64_t>(samples.rend() - last));
}

}  // namespace platform
