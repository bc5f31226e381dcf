#include "platform/host/soxr_resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace host {
namespace {

std::vector<int16_t> Tone(double freq_hz, double rate_hz, size_t count, double amplitude = 10000) {
  std::vector<int16_t> s(count);
  for (size_t i = 0; i < count; ++i) {
    s[i] = static_cast<int16_t>(
        std::lround(amplitude * std::sin(2 * std::numbers::pi * freq_hz * i / rate_hz)));
  }
  return s;
}

// Amplitude of one frequency in out[from, to) (Goertzel with a Hann window).
double Amplitude(const std::vector<int16_t>& s, size_t from, size_t to, double freq_hz,
                 double rate_hz) {
  const double w = 2 * std::numbers::pi * freq_hz / rate_hz;
  double re = 0, im = 0, sum = 0;
  for (size_t i = from; i < to; ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (i - from) / (to - from));
    re += hann * s[i] * std::cos(w * i);
    im += hann * s[i] * std::sin(w * i);
    sum += hann;
  }
  return 2 * std::hypot(re, im) / sum;
}

std::vector<int16_t> Resample(const std::vector<int16_t>& in, double in_hz, double out_hz,
                              size_t piece) {
  SoxrResampler r(in_hz, out_hz);
  std::vector<int16_t> out;
  for (size_t at = 0; at < in.size(); at += piece) {
    r.Put(std::span(in).subspan(at, std::min(piece, in.size() - at)), out);
  }
  r.Flush(out);
  return out;
}

TEST(SoxrResampler, OutputCountFollowsTheRatesAndDoesNotDependOnTheSplit) {
  const struct {
    double in_hz, out_hz;
  } cases[] = {
      {1e6 / 184, 48000}, {8000, 48000}, {1e6 / 90, 44100}, {20000, 48000}, {48000, 48000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.in_hz << " -> " << c.out_hz);
    const auto in = Tone(440, c.in_hz, static_cast<size_t>(c.in_hz / 2));
    const auto whole = Resample(in, c.in_hz, c.out_hz, in.size());
    EXPECT_NEAR(static_cast<double>(whole.size()), in.size() * c.out_hz / c.in_hz, 1.0);
    EXPECT_EQ(Resample(in, c.in_hz, c.out_hz, 1), whole);
    EXPECT_EQ(Resample(in, c.in_hz, c.out_hz, 37), whole);
  }
}

TEST(SoxrResampler, ToneComesOutAlignedWithTheInputAndWithoutImages) {
  const double in_hz = 1e6 / 135;  // the card's 7407 Hz
  const double f = 2000;
  const auto out = Resample(Tone(f, in_hz, static_cast<size_t>(in_hz)), in_hz, 48000, 100);
  ASSERT_GT(out.size(), 40000u);
  // Output j lies at input position j * in / out: no delay, whatever the filter's length.
  double worst = 0;
  for (size_t j = 4800; j < out.size() - 4800; ++j) {
    const double t = static_cast<double>(j) / 48000;
    worst = std::max(worst, std::abs(out[j] - 10000 * std::sin(2 * std::numbers::pi * f * t)));
  }
  EXPECT_LT(worst, 30);
  // The mirror images around the input rate, which a cubic leaves at about -32 dB.
  const size_t from = 4800, to = out.size() - 4800;
  EXPECT_NEAR(Amplitude(out, from, to, f, 48000), 10000, 30);
  EXPECT_LT(Amplitude(out, from, to, in_hz - f, 48000), 10);  // below -60 dB
  EXPECT_LT(Amplitude(out, from, to, in_hz + f, 48000), 10);
}

TEST(SoxrResampler, FullScaleIsClippedNotWrapped) {
  std::vector<int16_t> in;
  for (int i = 0; i < 4000; ++i) in.push_back(i % 16 < 8 ? 32767 : -32768);  // overshoots
  const auto out = Resample(in, 8000, 48000, in.size());
  for (size_t j = 1; j < out.size(); ++j) ASSERT_LT(std::abs(out[j] - out[j - 1]), 20000) << j;
  EXPECT_EQ(*std::max_element(out.begin(), out.end()), 32767);
}

}  // namespace
}  // namespace host
