#include "platform/host/sdl_resampler.h"

#include <SDL.h>

#include <algorithm>

#include "platform/host/host_error.h"

namespace host {
namespace {

// SDL 2.26's stream loses samples when one put holds more than about 512 input
// samples while resampling; in pieces of this size its output is the same as
// sample by sample, so it also does not depend on how the card splits its writes.
constexpr size_t kPieceSamples = 256;

}  // namespace

struct Resampler::Stream {
  explicit Stream(SDL_AudioStream* s) : stream(s) {}
  ~Stream() { SDL_FreeAudioStream(stream); }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  SDL_AudioStream* stream;
};

Resampler::Resampler(int out_rate_hz) : out_rate_hz_(out_rate_hz) {}

Resampler::~Resampler() = default;

namespace {

void Drain(SDL_AudioStream* stream, std::vector<int16_t>& out) {
  const int available_bytes = SDL_AudioStreamAvailable(stream);
  if (available_bytes <= 0) return;
  const size_t old_size = out.size();
  out.resize(old_size + static_cast<size_t>(available_bytes) / 2);
  const int got = SDL_AudioStreamGet(stream, out.data() + old_size, available_bytes);
  out.resize(old_size + static_cast<size_t>(std::max(got, 0)) / 2);
}

}  // namespace

void Resampler::Put(std::span<const int16_t> samples, int rate_hz, std::vector<int16_t>& out) {
  if (rate_hz <= 0 || samples.empty()) return;
  if (rate_hz != in_rate_hz_ || !stream_) {
    Flush(out);
    SDL_AudioStream* s =
        SDL_NewAudioStream(AUDIO_S16SYS, 1, rate_hz, AUDIO_S16SYS, 1, out_rate_hz_);
    if (s == nullptr) throw HostError("audio", "cannot resample", SDL_GetError());
    stream_ = std::make_unique<Stream>(s);
    in_rate_hz_ = rate_hz;
  }
  for (size_t at = 0; at < samples.size(); at += kPieceSamples) {
    const size_t n = std::min(kPieceSamples, samples.size() - at);
    if (SDL_AudioStreamPut(stream_->stream, samples.data() + at, static_cast<int>(n * 2)) != 0) {
      throw HostError("audio", "cannot resample", SDL_GetError());
    }
    Drain(stream_->stream, out);
  }
}

void Resampler::Flush(std::vector<int16_t>& out) {
  if (!stream_) return;
  SDL_AudioStreamFlush(stream_->stream);
  Drain(stream_->stream, out);
  stream_.reset();
  in_rate_hz_ = 0;
}

}  // namespace host
