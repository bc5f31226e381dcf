#include "platform/host/card_resampler.h"

#include <algorithm>
#include <cmath>

#include "platform/host/soxr_resampler.h"

namespace host {
namespace {

// The card's last sample, held this long, runs a stretch in and out: more than the
// filter reaches, so the join sees no silence.
constexpr size_t kHeldSamples = 64;

}  // namespace

CardResampler::CardResampler(int out_rate_hz) : out_rate_hz_(out_rate_hz) {}

CardResampler::~CardResampler() = default;

void CardResampler::Put(std::span<const int16_t> samples, int rate_hz, std::vector<int16_t>& out) {
  if (rate_hz <= 0 || samples.empty()) return;
  if (rate_hz != in_rate_hz_ || !stretch_) {
    const bool joined = stretch_ != nullptr;
    EndStretch(true, out);
    stretch_ = std::make_unique<SoxrResampler>(rate_hz, out_rate_hz_);
    in_rate_hz_ = rate_hz;
    in_count_ = 0;
    // Output j lies at input position j * in / out: the first one kept is the first
    // at or past the stretch's first sample.
    const double ratio = static_cast<double>(out_rate_hz_) / rate_hz;
    discard_ = joined ? static_cast<size_t>(std::ceil(kHeldSamples * ratio)) : 0;
    if (joined) {
      const std::vector<int16_t> held(kHeldSamples, last_);
      scratch_.clear();
      stretch_->Put(held, scratch_);
      Keep(scratch_, out);
    }
  }
  scratch_.clear();
  stretch_->Put(samples, scratch_);
  in_count_ += samples.size();
  last_ = samples.back();
  Keep(scratch_, out);
}

void CardResampler::Keep(std::vector<int16_t>& got, std::vector<int16_t>& out) {
  const size_t drop = std::min(discard_, got.size());
  discard_ -= drop;
  out.insert(out.end(), got.begin() + static_cast<ptrdiff_t>(drop), got.end());
  made_ += got.size() - drop;
}

// The stretch's output up to its last input sample: with the card's last sample
// held after it (another stretch follows) or silence (the end of the sound).
void CardResampler::EndStretch(bool held, std::vector<int16_t>& out) {
  if (!stretch_) return;
  const double ratio = static_cast<double>(out_rate_hz_) / in_rate_hz_;
  card_time_out_ += static_cast<double>(in_count_) * ratio;
  const auto end = static_cast<uint64_t>(std::llround(card_time_out_));
  scratch_.clear();
  if (held) stretch_->Put(std::vector<int16_t>(kHeldSamples, last_), scratch_);
  stretch_->Flush(scratch_);
  const size_t drop = std::min(discard_, scratch_.size());
  const size_t want = made_ < end ? static_cast<size_t>(end - made_) : 0;
  const size_t n = std::min(want, scratch_.size() - drop);
  out.insert(out.end(), scratch_.begin() + static_cast<ptrdiff_t>(drop),
             scratch_.begin() + static_cast<ptrdiff_t>(drop + n));
  made_ += n;
  stretch_.reset();
  in_rate_hz_ = 0;
}

void CardResampler::Flush(std::vector<int16_t>& out) { EndStretch(false, out); }

}  // namespace host
