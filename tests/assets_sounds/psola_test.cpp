#include "sounds/psola.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sounds/energy_bands.h"
#include "sounds/voice.h"

namespace assets {
namespace {

constexpr double kRate = 22050;

// A sung "a" at a steady pitch: harmonics under the vowel's formants (F1 near 800 Hz).
Signal Vowel(double f0_hz, double seconds) {
  return Sing(
      seconds, kRate, [&](double) { return f0_hz; }, [](double) { return VowelFormants('a'); },
      [](double) { return 0.3; });
}

// The median pitch of the voiced frames, and the share of frames that are voiced.
struct Heard {
  double f0_hz, voiced;
};
Heard Hear(const Signal& s, double rate_hz) {
  std::vector<double> f0;
  const std::vector<PitchFrame> frames = TrackPitch(s, rate_hz);
  for (const PitchFrame& f : frames) {
    if (f.f0_hz > 0) f0.push_back(f.f0_hz);
  }
  if (f0.empty()) return {0, 0};
  std::sort(f0.begin(), f0.end());
  return {f0[f0.size() / 2], static_cast<double>(f0.size()) / static_cast<double>(frames.size())};
}

TEST(TrackPitch, FindsThePitchOfAVoiceAndNoneInSilenceOrNoise) {
  for (double f0 : {90.0, 180.0, 200.0, 370.0}) {
    const Heard heard = Hear(Vowel(f0, 0.4), kRate);
    EXPECT_NEAR(heard.f0_hz, f0, 0.01 * f0);
    EXPECT_GT(heard.voiced, 0.95) << f0;
  }
  EXPECT_EQ(Hear(Signal(8000, 0.0f), kRate).voiced, 0);
  Rng rng(3);
  EXPECT_LT(Hear(Noise(rng, 8000), kRate).voiced, 0.05);
}

// One mark per period in a voice, 5 ms apart where there is none.
TEST(FindPitchMarks, OneMarkPerPeriod) {
  const Signal voice = Vowel(200, 0.3);
  const std::vector<PitchMark> marks = FindPitchMarks(voice, kRate, TrackPitch(voice, kRate));
  size_t voiced = 0;
  for (size_t k = 1; k < marks.size(); ++k) {
    if (!marks[k].voiced || !marks[k - 1].voiced) continue;
    ++voiced;
    EXPECT_NEAR(static_cast<double>(marks[k].at - marks[k - 1].at), kRate / 200, 2);
  }
  EXPECT_GT(voiced, 50u);
  const Signal quiet(2200, 0.0f);
  const std::vector<PitchMark> none = FindPitchMarks(quiet, kRate, TrackPitch(quiet, kRate));
  ASSERT_EQ(none.size(), 20u);
  EXPECT_FALSE(none[7].voiced);
  EXPECT_EQ(none[7].at, 7 * none[7].period);
}

// The pitch and the timing change while the vowel's formants stay where they were (a
// resampled voice would carry them along), with no gaps or bumps between the grains; a
// formant scale moves them.
TEST(Psola, ChangesPitchAndTimingButKeepsTheVowel) {
  const Signal voice = Vowel(150, 0.5);
  const std::vector<PitchMark> marks = FindPitchMarks(voice, kRate, TrackPitch(voice, kRate));
  const double centroid = Centroid(voice, kRate);
  const struct {
    double pitch_hz, stretch, formant_scale, min_centroid, max_centroid;  // x the original's
  } cases[] = {{300, 1, 1, 0.8, 1.25},
               {110, 1, 1, 0.8, 1.25},
               {150, 2, 1, 0.95, 1.05},
               {150, 1, 1.5, 1.3, 1.7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.pitch_hz) + " Hz, stretch " + std::to_string(c.stretch) +
                 ", formants x" + std::to_string(c.formant_scale));
    PsolaShape shape;
    shape.seconds = 0.5 * c.stretch;
    shape.source_s = [&](double t) { return t / c.stretch; };
    shape.pitch_hz = [&](double) { return c.pitch_hz; };
    shape.formant_scale = c.formant_scale;
    Rng rng(1);
    const Signal out = Psola(voice, kRate, marks, shape, rng);
    ASSERT_EQ(out.size(), static_cast<size_t>(shape.seconds * kRate));
    const Heard heard = Hear(out, kRate);
    EXPECT_NEAR(heard.f0_hz, c.pitch_hz, 0.02 * c.pitch_hz);
    EXPECT_GT(heard.voiced, 0.9);
    EXPECT_GE(Centroid(out, kRate) / centroid, c.min_centroid);
    EXPECT_LE(Centroid(out, kRate) / centroid, c.max_centroid);
    // Every four periods away from the ends within a quarter of the middle ones' level.
    const auto window = static_cast<size_t>(std::lround(4 * kRate / c.pitch_hz));
    auto level = [&](size_t from) {
      double sum = 0;
      for (size_t i = from; i < from + window; ++i) sum += static_cast<double>(out[i]) * out[i];
      return std::sqrt(sum / static_cast<double>(window));
    };
    const double middle = level(out.size() / 2);
    for (size_t from = 2 * window; from + 3 * window < out.size(); from += window)
      EXPECT_NEAR(level(from) / middle, 1, 0.25) << from;
  }
}

}  // namespace
}  // namespace assets
