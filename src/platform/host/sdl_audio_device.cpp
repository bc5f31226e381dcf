#include "platform/host/sdl_audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/host/audio_queue_plan.h"

namespace host {
namespace {

constexpr int kWantedRateHz = 48000;
constexpr int kWantedChunkSamples = 256;  // about 5 ms at 48 kHz
// The lead kept in the queue. The device takes a whole chunk at a time, so the
// program may sleep only while more than two chunks are queued (SecondsUntilRefill):
// the lead is two chunks and a sleep's worth, about 10 ms, so that an idle game
// wakes about 100 times a second while a sound plays.
constexpr double kTargetSeconds = 0.021;
constexpr double kSleepSeconds = 0.010;
constexpr double kHighSeconds = 0.006;  // above the target

}  // namespace

SdlAudioDevice::SdlAudioDevice(bool enabled) {
  if (!enabled) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "piekarnia: no sound device (%s); playing silently\n", SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kWantedRateHz;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kWantedChunkSamples;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device_ == 0) {
    std::fprintf(stderr, "piekarnia: no sound device (%s); playing silently\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  rate_hz_ = have.freq;
  chunk_samples_ = have.samples;
  target_samples_ = std::max(static_cast<size_t>(rate_hz_ * kTargetSeconds),
                             2 * chunk_samples_ + static_cast<size_t>(rate_hz_ * kSleepSeconds));
  high_samples_ =
      target_samples_ + std::max(static_cast<size_t>(rate_hz_ * kHighSeconds), chunk_samples_ / 2);
  resampler_ = std::make_unique<Resampler>(rate_hz_);
  silence_.assign(target_samples_, 0);
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

size_t SdlAudioDevice::Queued() const { return SDL_GetQueuedAudioSize(device_) / 2; }

void SdlAudioDevice::Queue(const int16_t* samples, size_t count) {
  if (count == 0) return;
  SDL_QueueAudio(device_, samples, static_cast<uint32_t>(count * 2));
  queued_total_ += count;
}

void SdlAudioDevice::Write(std::span<const int16_t> samples, int rate_hz) {
  if (device_ == 0) return;
  buffer_.clear();
  resampler_->Put(samples, rate_hz, buffer_);
  if (buffer_.empty()) return;
  const QueuePlan plan = PlanQueue(Queued(), buffer_.size(), target_samples_, high_samples_);
  Queue(silence_.data(), plan.silence);
  const int16_t* kept = buffer_.data() + plan.skip;
  const size_t kept_count = buffer_.size() - plan.skip;
  size_t audible_count = kept_count;  // up to the last non-zero sample
  while (audible_count > 0 && kept[audible_count - 1] == 0) --audible_count;
  Queue(kept, kept_count);
  if (audible_count > 0) audible_end_ = queued_total_ - kept_count + audible_count;
}

double SdlAudioDevice::SecondsUntilRefill() const {
  if (device_ == 0) return -1;
  const size_t queued = Queued();
  const uint64_t played = queued_total_ - queued;
  if (played >= audible_end_) return -1;
  // The device takes its chunks up to one chunk ahead of real time; a sleep that
  // leaves it two chunks (one taken early, one for the next take) never starves it.
  const double spare = static_cast<double>(queued) - 2.0 * static_cast<double>(chunk_samples_);
  return std::max(spare, 0.0) / rate_hz_;
}

}  // namespace host
