#include "platform/host/web_audio.h"

#include <algorithm>

#include "platform/host/web_page.h"

namespace host {

void WebAudio::Write(std::span<const int16_t> samples, int rate_hz) {
  if (!on_) return;
  sounding_ |= std::any_of(samples.begin(), samples.end(), [](int16_t s) { return s != 0; });
  resampler_.Put(samples, rate_hz, pending_);
}

void WebAudio::Flush() {
  if (pending_.empty()) return;
  page::PushAudio(pending_.data(), static_cast<int>(pending_.size()));
  pending_.clear();
  sounding_ = false;
}

}  // namespace host
