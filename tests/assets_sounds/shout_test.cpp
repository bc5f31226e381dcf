#include "sounds/shout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sounds/psola.h"
#include "sounds/sound_clips.h"
#include "sounds/energy_bands.h"
#include "sounds/voice.h"

namespace assets {
namespace {

constexpr double kRate = 22050;

// What a listener measures: the voiced stretches with their pitch, and what follows the
// last one.
struct Stretch {
  double from_s, to_s;
  std::vector<double> f0_hz;
};
struct Heard {
  std::vector<Stretch> voiced;
  double tail_s = 0;            // after the last voiced frame, while above 3 % of the peak
  double tail_centroid_hz = 0;  // of those samples
};

Heard Hear(const Signal& s, double rate_hz) {
  Heard heard;
  const std::vector<PitchFrame> frames = TrackPitch(s, rate_hz);
  for (size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].f0_hz <= 0) continue;
    if (heard.voiced.empty() || i == 0 || frames[i - 1].f0_hz <= 0)
      heard.voiced.push_back({frames[i].at_s, frames[i].at_s, {}});
    heard.voiced.back().to_s = frames[i].at_s;
    heard.voiced.back().f0_hz.push_back(frames[i].f0_hz);
  }
  // Stretches shorter than 25 ms are the tracker's slips, not syllables.
  std::erase_if(heard.voiced, [](const Stretch& v) { return v.f0_hz.size() < 5; });
  if (heard.voiced.empty()) return heard;
  const auto from = static_cast<size_t>((heard.voiced.back().to_s + 0.015) * rate_hz);
  size_t to = s.size();
  while (to > from && std::fabs(s[to - 1]) < 0.03 * Peak(s)) --to;
  if (to > from) {
    heard.tail_s = static_cast<double>(to - from) / rate_hz;
    heard.tail_centroid_hz = Centroid(
        Signal(s.begin() + static_cast<long>(from), s.begin() + static_cast<long>(to)), rate_hz);
  }
  return heard;
}

double Mean(const std::vector<double>& v, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += v[i];
  return sum / static_cast<double>(to - from);
}

// A spoken "bu-ki" as a speech synthesizer gives it: a level "u", a stop, a level "i".
Signal SpokenWord() {
  Signal word = Sing(
      0.22, kRate, [](double) { return 180.0; }, [](double) { return VowelFormants('u'); },
      [](double t) {
        return std::min({1.0, t / 0.02, (0.22 - t) / 0.02});
      });
  word.resize(word.size() + static_cast<size_t>(0.06 * kRate), 0.0f);
  Rng rng(5);
  for (int i = 0; i < 300; ++i) word.push_back(static_cast<float>(0.3 * rng.Bipolar()));
  const Signal i_vowel = Sing(
      0.15, kRate, [](double) { return 150.0; }, [](double) { return VowelFormants('i'); },
      [](double t) {
        return std::min({0.6, t / 0.02, (0.15 - t) / 0.03});
      });
  word.insert(word.end(), i_vowel.begin(), i_vowel.end());
  word.resize(word.size() + static_cast<size_t>(0.05 * kRate), 0.0f);
  return word;
}

TEST(Shout, HoldsTheFirstVowelRaisesThePitchAndEndsInBreath) {
  const Heard spoken = Hear(SpokenWord(), kRate);
  ASSERT_EQ(spoken.voiced.size(), 2u);
  const Heard shout = Hear(Shout(SpokenWord(), kRate, 1), kRate);
  ASSERT_EQ(shout.voiced.size(), 2u);
  const Stretch& first = shout.voiced.front();
  // The first vowel lasts longer by more than half, and its pitch rises by a quarter.
  EXPECT_GT(first.to_s - first.from_s,
            1.5 * (spoken.voiced.front().to_s - spoken.voiced.front().from_s));
  const size_t n = first.f0_hz.size();
  EXPECT_GT(Mean(first.f0_hz, n - 6, n), 1.25 * Mean(first.f0_hz, 0, 6));
  // The peak is high, far above the spoken word's pitch, and the last syllable starts
  // at least as high as the first one ends.
  const Stretch& last = shout.voiced.back();
  EXPECT_GT(*std::max_element(last.f0_hz.begin(), last.f0_hz.end()), 330);
  EXPECT_GE(Mean(last.f0_hz, 0, 4), Mean(first.f0_hz, n - 4, n));
  // An exhale after the voice: a breath of noise in the upper formants.
  EXPECT_LT(spoken.tail_s, 0.03);
  EXPECT_GT(shout.tail_s, 0.08);
  EXPECT_GT(shout.tail_centroid_hz, 1500);
}

TEST(Shout, AWordWithoutAVoiceComesBackUnchanged) {
  Rng rng(2);
  const Signal hiss = Noise(rng, 4000);
  EXPECT_EQ(Shout(hiss, kRate, 1), hiss);
}

// The clip as the game plays it (when espeak-ng speaks it): a shout, not a statement.
TEST(Shout, BulkiIsShouted) {
  if (!Speak("Bułki!", "-p 99 -s 150")) GTEST_SKIP() << "espeak-ng does not speak here";
  std::vector<uint8_t> wav;
  for (const SoundClip& clip : SoundClips()) {
    if (clip.name == "dane/bulki.wav") wav = clip.make();
  }
  ASSERT_GT(wav.size(), 44u);
  const Heard heard = Hear(FromUnsigned8({wav.begin() + 44, wav.end()}), CardRateHz(11000));
  ASSERT_GE(heard.voiced.size(), 2u);
  const Stretch& first = heard.voiced.front();
  const size_t n = first.f0_hz.size();
  EXPECT_GT(first.to_s - first.from_s, 0.3);
  EXPECT_GT(Mean(first.f0_hz, n - 6, n), 1.25 * Mean(first.f0_hz, 0, 6));
  EXPECT_GT(*std::max_element(heard.voiced.back().f0_hz.begin(), heard.voiced.back().f0_hz.end()),
            330);
  EXPECT_GT(heard.tail_s, 0.06);
  EXPECT_GT(heard.tail_centroid_hz, 1500);
}

}  // namespace
}  // namespace assets
