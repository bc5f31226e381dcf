#include "platform/host/soxr_resampler.h"

#include <soxr.h>

#include <cmath>
#include <string>

#include "platform/host/host_error.h"

namespace host {
namespace {

// Flat to 80 % of the input's Nyquist frequency, nothing left from its Nyquist
// frequency on: every mirror image lies in the stop band.
constexpr double kPassbandEnd = 0.8;
// Transform blocks of 256 points: the least the library holds back.
constexpr unsigned kLog2DftSize = 8;

[[noreturn]] void Fail(const char* error) {
  throw HostError("audio", "cannot resample", error ? error : "libsoxr failed");
}

}  // namespace

SoxrResampler::SoxrResampler(double in_rate_hz, double out_rate_hz)
    : ratio_(out_rate_hz / in_rate_hz) {
  soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, SOXR_INT16_I);
  io.flags |= SOXR_NO_DITHER;  // rounded: the same input gives the same output
  soxr_quality_spec_t quality = soxr_quality_spec(SOXR_16_BITQ | SOXR_LINEAR_PHASE, 0);
  quality.passband_end = kPassbandEnd;
  soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
  runtime.log2_min_dft_size = kLog2DftSize;
  runtime.log2_large_dft_size = kLog2DftSize;
  soxr_error_t error = nullptr;
  soxr_ = soxr_create(in_rate_hz, out_rate_hz, 1, &error, &io, &quality, &runtime);
  if (error != nullptr || soxr_ == nullptr) {
    if (soxr_ != nullptr) soxr_delete(soxr_);
    Fail(error);
  }
}

SoxrResampler::~SoxrResampler() { soxr_delete(soxr_); }

// in == nullptr: the end of the input.
void SoxrResampler::Process(const int16_t* in, size_t count, std::vector<int16_t>& out) {
  const size_t room = static_cast<size_t>(std::ceil(static_cast<double>(count) * ratio_)) + 256;
  for (;;) {
    const size_t old_size = out.size();
    out.resize(old_size + room);
    size_t used = 0, made = 0;
    const soxr_error_t error =
        soxr_process(soxr_, in, count, in ? &used : nullptr, out.data() + old_size, room, &made);
    out.resize(old_size + made);
    if (error != nullptr) Fail(error);
    if (in != nullptr) {
      in += used;
      count -= used;
    }
    // Done once the input is in and the output did not fill what was offered.
    if ((in == nullptr || count == 0) && made < room) return;
  }
}

void SoxrResampler::Put(std::span<const int16_t> samples, std::vector<int16_t>& out) {
  if (samples.empty() || flushed_) return;
  Process(samples.data(), samples.size(), out);
}

void SoxrResampler::Flush(std::vector<int16_t>& out) {
  if (flushed_) return;
  flushed_ = true;
  Process(nullptr, 0, out);
}

}  // namespace host
