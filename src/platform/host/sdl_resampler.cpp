#include "platform/host/sdl_resampler.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <string>

#include "platform/host/host_error.h"

namespace host {
namespace {

// SDL 2.26's stream loses samples when one put holds more than about 512 input
// samples while resampling; in pieces of this size its output is the same as
// sample by sample, so it also does not depend on how the card splits its writes.
constexpr size_t kPieceSamples = 256;

// The headless program does not link SDL2 (it would map SDL's fifty-odd libraries
// at every start); the few stream functions the WAV needs are looked up in the
// library when the first resampler is made.
struct StreamApi {
  decltype(&SDL_NewAudioStream) New;
  decltype(&SDL_AudioStreamPut) Put;
  decltype(&SDL_AudioStreamGet) Get;
  decltype(&SDL_AudioStreamAvailable) Available;
  decltype(&SDL_AudioStreamFlush) Flush;
  decltype(&SDL_FreeAudioStream) Free;
  decltype(&SDL_GetError) GetError;
};

template <typename Fn>
void Find(void* library, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(::dlsym(library, name));
  if (fn == nullptr) throw HostError("audio", "cannot resample", std::string("no ") + name);
}

StreamApi LoadStreamApi() {
  // Never closed: the functions are used until the program ends.
  void* sdl = ::dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
  if (sdl == nullptr) throw HostError("audio", "cannot resample", ::dlerror());
  StreamApi api{};
  Find(sdl, "SDL_NewAudioStream", api.New);
  Find(sdl, "SDL_AudioStreamPut", api.Put);
  Find(sdl, "SDL_AudioStreamGet", api.Get);
  Find(sdl, "SDL_AudioStreamAvailable", api.Available);
  Find(sdl, "SDL_AudioStreamFlush", api.Flush);
  Find(sdl, "SDL_FreeAudioStream", api.Free);
  Find(sdl, "SDL_GetError", api.GetError);
  return api;
}

const StreamApi& Sdl() {
  static const StreamApi api = LoadStreamApi();
  return api;
}

}  // namespace

struct Resampler::Stream {
  explicit Stream(SDL_AudioStream* s) : stream(s) {}
  ~Stream() { Sdl().Free(stream); }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  SDL_AudioStream* stream;
};

Resampler::Resampler(int out_rate_hz) : out_rate_hz_(out_rate_hz) { Sdl(); }

Resampler::~Resampler() = default;

namespace {

void Drain(SDL_AudioStream* stream, std::vector<int16_t>& out) {
  const int available_bytes = Sdl().Available(stream);
  if (available_bytes <= 0) return;
  const size_t old_size = out.size();
  out.resize(old_size + static_cast<size_t>(available_bytes) / 2);
  const int got = Sdl().Get(stream, out.data() + old_size, available_bytes);
  out.resize(old_size + static_cast<size_t>(std::max(got, 0)) / 2);
}

}  // namespace

void Resampler::Put(std::span<const int16_t> samples, int rate_hz, std::vector<int16_t>& out) {
  if (rate_hz <= 0 || samples.empty()) return;
  if (rate_hz != in_rate_hz_ || !stream_) {
    Flush(out);
    SDL_AudioStream* s = Sdl().New(AUDIO_S16SYS, 1, rate_hz, AUDIO_S16SYS, 1, out_rate_hz_);
    if (s == nullptr) throw HostError("audio", "cannot resample", Sdl().GetError());
    stream_ = std::make_unique<Stream>(s);
    in_rate_hz_ = rate_hz;
  }
  for (size_t at = 0; at < samples.size(); at += kPieceSamples) {
    const size_t n = std::min(kPieceSamples, samples.size() - at);
    if (Sdl().Put(stream_->stream, samples.data() + at, static_cast<int>(n * 2)) != 0) {
      throw HostError("audio", "cannot resample", Sdl().GetError());
    }
    Drain(stream_->stream, out);
  }
}

void Resampler::Flush(std::vector<int16_t>& out) {
  if (!stream_) return;
  Sdl().Flush(stream_->stream);
  Drain(stream_->stream, out);
  stream_.reset();
  in_rate_hz_ = 0;
}

}  // namespace host
