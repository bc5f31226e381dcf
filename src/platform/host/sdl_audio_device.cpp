#include "platform/host/sdl_audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/host/audio_queue_plan.h"
#include "platform/host/timing_log.h"

namespace host {
namespace {

constexpr int kWantedRateHz = 48000;
constexpr int kWantedChunkSamples = 256;  // about 5 ms at 48 kHz
constexpr double kTargetSeconds = 0.020;  // the lead kept in the ring
constexpr double kHighSeconds = 0.006;    // allowed above the target
constexpr size_t kRingSamples = 1 << 14;

void SaySilent() {
  std::fprintf(stderr, "piekarnia: no sound device (%s); playing silently\n", SDL_GetError());
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(bool enabled, TimingLog* timing) : timing_(timing) {
  if (!enabled) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SaySilent();
    return;
  }
  shared_ = std::make_unique<Shared>(kRingSamples);
  SDL_AudioSpec want{};
  want.freq = kWantedRateHz;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kWantedChunkSamples;
  want.callback = &SdlAudioDevice::Take;
  want.userdata = shared_.get();
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device_ == 0) {
    SaySilent();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  rate_hz_ = have.freq;
  chunk_samples_ = have.samples;
  // A device with large chunks needs more lead than the target: one chunk to take
  // and the time it takes to come back with more.
  target_samples_ = std::max(static_cast<size_t>(rate_hz_ * kTargetSeconds), chunk_samples_ * 2);
  high_samples_ =
      target_samples_ + std::max(static_cast<size_t>(rate_hz_ * kHighSeconds), chunk_samples_ / 2);
  count_per_second_ = static_cast<double>(SDL_GetPerformanceFrequency());
  resampler_ = std::make_unique<CubicResampler>(rate_hz_);
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // stops the callback before shared_ goes
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On the device's thread: hands out what is queued, silence for the rest.
void SdlAudioDevice::Take(void* userdata, uint8_t* stream, int len_bytes) {
  auto& shared = *static_cast<Shared*>(userdata);
  const size_t wanted = static_cast<size_t>(len_bytes) / 2;
  auto* out = reinterpret_cast<int16_t*>(stream);
  const uint64_t read_before = shared.ring.read_total();
  const size_t got = shared.ring.Pop(out, wanted);
  std::memset(out + got, 0, (wanted - got) * 2);
  const uint64_t now = SDL_GetPerformanceCounter();
  const uint64_t watch = shared.watch_position.load(std::memory_order_acquire);
  if (watch >= read_before && watch < read_before + got) {
    shared.watch_count.store(now, std::memory_order_release);
    shared.watch_position.store(UINT64_MAX, std::memory_order_relaxed);
  }
  if (shared.takes.load(std::memory_order_relaxed) == 0) {
    shared.first_take_count.store(now, std::memory_order_relaxed);
  }
  shared.last_take_count.store(now, std::memory_order_relaxed);
  shared.takes.fetch_add(1, std::memory_order_release);
}

void SdlAudioDevice::Write(std::span<const int16_t> samples, int rate_hz) {
  if (device_ == 0) return;
  buffer_.clear();
  resampler_->Put(samples, rate_hz, buffer_);
  if (buffer_.empty()) return;
  SampleRing& ring = shared_->ring;
  const QueuePlan plan = PlanQueue(ring.size(), buffer_.size(), target_samples_, high_samples_);
  ring.PushSilence(plan.silence);
  const int16_t* kept = buffer_.data() + plan.skip;
  const size_t kept_count = buffer_.size() - plan.skip;
  size_t audible_count = kept_count;  // up to the last non-zero sample
  while (audible_count > 0 && kept[audible_count - 1] == 0) --audible_count;
  const uint64_t start = ring.written_total();
  const bool after_silence = ring.read_total() >= audible_end_;
  ring.Push(kept, kept_count);
  if (audible_count > 0) {
    if (timing_ && after_silence) {
      size_t first = 0;
      while (kept[first] == 0) ++first;
      NoteTiming(start + first);
    }
    audible_end_ = start + audible_count;
  }
}

// Logs the watched sample once the device has taken it, and watches the first
// audible sample after a silence.
void SdlAudioDevice::NoteTiming(uint64_t first_audible) {
  const double now_s = timing_->SecondsAt(SDL_GetPerformanceCounter());
  const uint64_t taken = shared_->watch_count.exchange(0, std::memory_order_acq_rel);
  if (watch_written_s_ >= 0 && taken != 0) {
    timing_->Line("audio", watch_written_s_, timing_->SecondsAt(taken));
  }
  watch_written_s_ = now_s;
  shared_->watch_position.store(first_audible, std::memory_order_release);
}

double SdlAudioDevice::SecondsUntilRefill() const {
  if (device_ == 0) return -1;
  const SampleRing& ring = shared_->ring;
  if (ring.read_total() >= audible_end_) return -1;
  // The period is measured, not taken from the device format SDL reports: some drivers take their
  // chunks faster or slower than the rate says.
  double period_s = static_cast<double>(chunk_samples_) / rate_hz_;
  const uint64_t takes = shared_->takes.load(std::memory_order_acquire);
  const uint64_t first = shared_->first_take_count.load(std::memory_order_relaxed);
  const uint64_t last = shared_->last_take_count.load(std::memory_order_relaxed);
  if (takes >= 8) period_s = static_cast<double>(last - first) / count_per_second_ / (takes - 1);
  const double since_last_s =
      takes == 0 ? 0.0
                 : static_cast<double>(SDL_GetPerformanceCounter() - last) / count_per_second_;
  // Wake a little before that take: the program needs a moment to write.
  constexpr double kMarginSeconds = 0.002;
  const double refill_s =
      SecondsUntilStarved(ring.size(), chunk_samples_, since_last_s, period_s) - kMarginSeconds;
  // Too close to call: that take goes short whatever the program does now (it has
  // written all it has), so there is no use in waking before the one after.
  if (refill_s < 0.001) return std::max(refill_s + period_s, 0.0);
  return refill_s;
}

}  // namespace host
