#include "sounds/energy_bands.h"

#include <gtest/gtest.h>

#include <cmath>

namespace assets {
namespace {

// A sum of sines (hz, amplitude) at rate_hz, faded at both ends like a clip.
Signal Sines(std::vector<std::pair<double, double>> parts, double rate_hz, size_t count) {
  Signal s(count, 0.0f);
  for (size_t i = 0; i < count; ++i) {
    for (const auto& [hz, amplitude] : parts)
      s[i] += static_cast<float>(amplitude * std::sin(6.283185307179586 * hz * i / rate_hz));
  }
  FadeSeconds(s, rate_hz, 0.01, 0.01);
  return s;
}

TEST(Spectrum, BandSharesAndCentroidOfKnownTones) {
  const struct {
    std::vector<std::pair<double, double>> parts;
    double rate_hz, below_250, band_1_4k, centroid_hz;
  } cases[] = {
      {{{100, 1}}, 11111.1, 1, 0, 100},
      {{{2000, 1}}, 11111.1, 0, 1, 2000},
      {{{2000, 1}}, 18181.8, 0, 1, 2000},
      {{{100, 1}, {2000, 1}}, 11111.1, 0.5, 0.5, 1050},  // equal energies
      {{{500, 1}, {5000, 0.5}}, 18181.8, 0, 0, 1400},    // 4 : 1 in energy
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parts.front().first);
    const Signal s = Sines(c.parts, c.rate_hz, 3000);
    EXPECT_NEAR(BandShare(s, c.rate_hz, 0, 250), c.below_250, 0.02);
    EXPECT_NEAR(BandShare(s, c.rate_hz, 1000, 4000), c.band_1_4k, 0.02);
    EXPECT_NEAR(Centroid(s, c.rate_hz), c.centroid_hz, 0.02 * c.centroid_hz);
  }
}

// The same samples played at a higher rate: every frequency rises with it.
TEST(Spectrum, CentroidFollowsThePlayRate) {
  const Signal s = Sines({{700, 1}, {1500, 0.7}}, 11111.1, 2000);
  EXPECT_NEAR(Centroid(s, 18181.8) / Centroid(s, 11111.1), 18181.8 / 11111.1, 1e-9);
}

TEST(Spectrum, SilenceHasNoShareAndNoCentroid) {
  const Signal quiet(500, 0.0f);
  EXPECT_EQ(BandShare(quiet, 8000, 0, 4000), 0);
  EXPECT_EQ(Centroid(quiet, 8000), 0);
}

}  // namespace
}  // namespace assets
