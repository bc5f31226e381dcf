// Resamples the card's signed 16-bit mono samples to one fixed output rate with
// SDL's resampler (SDL_AudioStream; it needs no SDL_Init). The input rate may
// change between writes: the stream of the old rate is drained first.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace host {

class Resampler {
 public:
  // Throws HostError when SDL cannot make a stream.
  explicit Resampler(int out_rate_hz);
  ~Resampler();
  Resampler(const Resampler&) = delete;
  Resampler& operator=(const Resampler&) = delete;

  // Appends to out whatever output the samples complete; a few samples stay held
  // for the filter until more come or Flush. Samples with rate_hz <= 0 are ignored.
  void Put(std::span<const int16_t> samples, int rate_hz, std::vector<int16_t>& out);
  // Appends everything still held (the end of the sound) and starts afresh.
  void Flush(std::vector<int16_t>& out);

  int out_rate_hz() const { return out_rate_hz_; }

 private:
  struct Stream;
  int out_rate_hz_;
  int in_rate_hz_ = 0;
  std::unique_ptr<Stream> stream_;
};

}  // namespace host
