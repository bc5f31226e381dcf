#include "platform/host/web_audio.h"

#include <algorithm>

#include "platform/host/cubic_resampler.h"
#include "platform/host/resampler.h"

namespace host {
namespace {

// The cubic resampler from one card rate (the browser build has no libsoxr).
class CardToPage final : public Resampler {
 public:
  CardToPage(double in_rate_hz, int out_rate_hz)
      : in_rate_hz_(static_cast<int>(in_rate_hz + 0.5)), cubic_(out_rate_hz) {}
  void Put(std::span<const int16_t> samples, std::vector<int16_t>& out) override {
    cubic_.Put(samples, in_rate_hz_, out);
  }
  void Flush(std::vector<int16_t>&) override {}

 private:
  int in_rate_hz_;
  CubicResampler cubic_;
};

// Silence taken for this long (more than the ring's lead, whatever was written while
// sound was in it has been taken) makes the ring quiet.
constexpr double kQuietSeconds = 0.5;

// Room for the ring's lead (about two ticks) and what the host takes at once.
constexpr size_t kRingSamples = 1 << 15;

}  // namespace

WebAudio::WebAudio(int rate_hz, size_t lead_samples, size_t guard_samples)
    : rate_hz_(rate_hz), lead_(lead_samples), guard_(guard_samples), ring_(kRingSamples) {}

std::unique_ptr<Resampler> WebAudio::MakeResampler(double in_rate_hz) {
  return std::make_unique<CardToPage>(in_rate_hz, rate_hz_);
}

void WebAudio::NoteSoundStart(uint64_t position, double) {
  silent_run_ = 0;
  sound_at_ = std::max(sound_at_, position + 1);
  sound_noted_ = true;
}

bool WebAudio::quiet() const {
  if (sound_noted_ && ring_.taken() < sound_at_) return false;
  return static_cast<double>(silent_run_) >= kQuietSeconds * rate_hz_;
}

void WebAudio::Count(const std::vector<int16_t>& taken) {
  const auto last = std::find_if(taken.rbegin(), taken.rend(), [](int16_t v) { return v != 0; });
  if (last == taken.rend()) {
    silent_run_ += taken.size();
  } else {
    silent_run_ = static_cast<uint64_t>(last - taken.rbegin());
  }
}

uint64_t WebAudio::Take(uint64_t place, size_t ahead, std::vector<int16_t>& out) {
  out.clear();
  // Behind the worklet: those samples can no longer be heard.
  if (ring_.taken() < place) {
    late_.resize(static_cast<size_t>(place - ring_.taken()));
    late_.resize(ring_.Take(late_.data(), late_.size()));
    Count(late_);
  }
  const uint64_t from = ring_.taken();
  const uint64_t until = place + ahead;
  if (until > from) {
    out.resize(static_cast<size_t>(until - from));
    out.resize(ring_.Take(out.data(), out.size()));
    Count(out);
  }
  return from;
}

}  // namespace host
