#include "platform/host/cubic_resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace host {
namespace {

std::vector<int16_t> Tone(double freq_hz, int rate_hz, size_t count) {
  std::vector<int16_t> s(count);
  for (size_t i = 0; i < count; ++i) {
    s[i] = static_cast<int16_t>(
        std::lround(10000 * std::sin(2 * std::numbers::pi * freq_hz * i / rate_hz)));
  }
  return s;
}

TEST(CubicResampler, OutputCountFollowsTheRatesExactlyWhateverTheSplit) {
  const struct {
    int in_hz, out_hz;
    size_t in_count, out_count;
  } cases[] = {{8000, 48000, 8000, 48000},
               {22050, 48000, 22050, 48000},
               {44100, 48000, 441, 480},
               {48000, 48000, 1000, 1000},
               {62500, 48000, 62500, 48000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.in_hz << " -> " << c.out_hz);
    const auto in = Tone(440, c.in_hz, c.in_count);
    CubicResampler whole(c.out_hz), split(c.out_hz);
    std::vector<int16_t> a, b;
    whole.Put(in, c.in_hz, a);
    for (size_t at = 0; at < in.size(); at += 7) {
      split.Put(std::span(in).subspan(at, std::min<size_t>(7, in.size() - at)), c.in_hz, b);
    }
    EXPECT_EQ(a.size(), c.out_count);
    EXPECT_EQ(a, b);
  }
}

TEST(CubicResampler, ToneKeepsItsFrequencyAndLevelTwoInputSamplesLate) {
  CubicResampler r(48000);
  std::vector<int16_t> out;
  r.Put(Tone(1000, 8000, 8000), 8000, out);
  // Output sample j lies at input position j / 6 - 2 (the window's delay).
  double worst = 0;
  for (size_t j = 12; j < out.size(); ++j) {
    const double t = (static_cast<double>(j) / 6 - 2) / 8000;
    worst = std::max(worst, std::abs(out[j] - 10000 * std::sin(2 * std::numbers::pi * 1000 * t)));
  }
  EXPECT_LT(worst, 800);  // within 8 % of the level everywhere (8 input samples a cycle)
}

TEST(CubicResampler, RateChangeGoesOnWithoutAGap) {
  CubicResampler r(48000);
  std::vector<int16_t> out;
  const std::vector<int16_t> level(800, 5000);
  r.Put(level, 8000, out);   // 0.1 s
  r.Put(level, 16000, out);  // 0.05 s
  r.Put(level, 0, out);      // ignored
  EXPECT_EQ(out.size(), 4800u + 2400u);
  for (size_t j = 24; j < out.size(); ++j) ASSERT_EQ(out[j], 5000) << j;  // past the start
}

TEST(CubicResampler, FullScaleDoesNotWrapAround) {
  CubicResampler r(48000);
  std::vector<int16_t> in;
  for (int i = 0; i < 64; ++i) in.push_back(i % 2 ? 32767 : -32768);
  std::vector<int16_t> out;
  r.Put(in, 8000, out);
  // The overshoot of the curve is clipped: no sample flips to the other sign's end.
  for (size_t j = 1; j < out.size(); ++j) {
    ASSERT_LT(std::abs(out[j] - out[j - 1]), 65535) << j;
  }
  EXPECT_EQ(*std::max_element(out.begin(), out.end()), 32767);
  EXPECT_EQ(*std::min_element(out.begin(), out.end()), -32768);
}

}  // namespace
}  // namespace host
