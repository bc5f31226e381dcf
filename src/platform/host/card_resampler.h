// The card's output, whose rate changes from clip to clip, resampled to one fixed
// rate (the headless host's WAV) with libsoxr. A change of rate ends the stretch
// before on the card's last sample held and begins the next on it, so the join is
// as smooth as the card's own; the output keeps the card's time to a sample.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace host {

class SoxrResampler;

class CardResampler {
 public:
  explicit CardResampler(int out_rate_hz);
  ~CardResampler();
  CardResampler(const CardResampler&) = delete;
  CardResampler& operator=(const CardResampler&) = delete;

  // Appends whatever output the samples complete; the filter holds some back until
  // more come or Flush. Samples with rate_hz <= 0 are ignored. Throws HostError
  // when libsoxr cannot make a resampler.
  void Put(std::span<const int16_t> samples, int rate_hz, std::vector<int16_t>& out);
  // Appends everything still held: the end of the sound.
  void Flush(std::vector<int16_t>& out);

 private:
  void EndStretch(bool held, std::vector<int16_t>& out);
  void Keep(std::vector<int16_t>& got, std::vector<int16_t>& out);

  int out_rate_hz_;
  int in_rate_hz_ = 0;
  std::unique_ptr<SoxrResampler> stretch_;
  uint64_t in_count_ = 0;  // input samples of the stretch
  // The card's time so far in output samples, exact, and the output made: each
  // stretch ends where the sum of the card's time rounds to, so no drift builds up.
  double card_time_out_ = 0;
  uint64_t made_ = 0;
  size_t discard_ = 0;  // run-in output still to drop
  int16_t last_ = 0;    // the card's last sample
  std::vector<int16_t> scratch_;
};

}  // namespace host
