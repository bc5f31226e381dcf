#include "platform/host/sdl_audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/host/sdl_alsa_quiet.h"
#include "platform/host/soxr_resampler.h"
#include "platform/host/timing_log.h"

namespace host {
namespace {

constexpr int kWantedRateHz = 48000;
// About 21 ms a take: the device's thread wakes 47 times a second, and a sound the
// game starts comes out with the next take, within a period.
constexpr int kWantedPeriodSamples = 1024;
constexpr size_t kRingSamples = 1 << 15;

void SaySilent() {
  std::fprintf(stderr, "piekarnia: no sound device (%s); playing silently\n", SDL_GetError());
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(bool enabled, TimingLog* timing) : timing_(timing) {
  if (!enabled) return;
  // When no sound server answers SDL tries ALSA, which would print its own lines.
  SilenceAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SaySilent();
    return;
  }
  shared_ = std::make_unique<Shared>(kRingSamples);
  SDL_AudioSpec want{};
  want.freq = kWantedRateHz;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kWantedPeriodSamples;
  want.callback = &SdlAudioDevice::Take;
  want.userdata = shared_.get();
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device_ == 0) {
    SaySilent();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    shared_.reset();
    return;
  }
  rate_hz_ = have.freq;
  period_samples_ = have.samples;
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // stops the callback before shared_ goes
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::SetPaused(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

// On the device's thread: hands out what the ring holds, silence for the rest.
void SdlAudioDevice::Take(void* userdata, uint8_t* stream, int len_bytes) {
  auto& shared = *static_cast<Shared*>(userdata);
  const size_t wanted = static_cast<size_t>(len_bytes) / 2;
  auto* out = reinterpret_cast<int16_t*>(stream);
  const uint64_t from = shared.ring.taken();
  const size_t got = shared.ring.Take(out, wanted);
  std::memset(out + got, 0, (wanted - got) * 2);
  const uint64_t watch = shared.watch_position.load(std::memory_order_acquire);
  if (watch >= from && watch < from + got) {
    shared.watch_count.store(SDL_GetPerformanceCounter(), std::memory_order_release);
    shared.watch_position.store(UINT64_MAX, std::memory_order_relaxed);
  }
}

std::unique_ptr<Resampler> SdlAudioDevice::MakeResampler(double in_rate_hz) {
  return std::make_unique<SoxrResampler>(in_rate_hz, rate_hz_);
}

// Logs the sound watched before once the device has taken it, and watches this one.
void SdlAudioDevice::NoteSoundStart(uint64_t position, double written_s) {
  if (timing_ == nullptr || device_ == 0) return;
  const uint64_t taken = shared_->watch_count.exchange(0, std::memory_order_acq_rel);
  if (watch_written_s_ >= 0 && taken != 0) {
    timing_->Line("audio", watch_written_s_, timing_->SecondsAt(taken));
  }
  watch_written_s_ = written_s;
  shared_->watch_position.store(position, std::memory_order_release);
}

double SdlAudioDevice::SecondsUntilLow() const {
  if (device_ == 0) return -1;
  const size_t level = shared_->ring.level();
  if (level == 0) return -1;
  const size_t above = level > period_samples_ ? level - period_samples_ : 0;
  return static_cast<double>(above) / rate_hz_;
}

}  // namespace host
