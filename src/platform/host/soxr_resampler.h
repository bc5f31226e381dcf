// host::Resampler through libsoxr, set for little delay and images far below hearing:
// 16-bit precision, linear phase, flat to 80 % of the input's Nyquist frequency,
// the smallest transform blocks. The card's 5-20 kHz output comes out with its
// mirror images more than 90 dB down; linear phase keeps the output aligned with
// the input.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/host/resampler.h"

struct soxr;

namespace host {

class SoxrResampler final : public Resampler {
 public:
  // Throws HostError when libsoxr cannot make the resampler.
  SoxrResampler(double in_rate_hz, double out_rate_hz);
  ~SoxrResampler() override;
  SoxrResampler(const SoxrResampler&) = delete;
  SoxrResampler& operator=(const SoxrResampler&) = delete;

  void Put(std::span<const int16_t> samples, std::vector<int16_t>& out) override;
  void Flush(std::vector<int16_t>& out) override;

 private:
  void Process(const int16_t* in, size_t count, std::vector<int16_t>& out);

  soxr* soxr_ = nullptr;
  double ratio_;  // output samples per input sample
  bool flushed_ = false;
};

}  // namespace host
