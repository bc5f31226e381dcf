#include "sounds/music.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <map>

#include "sounds/sound_clips.h"
#include "sounds/synth.h"

namespace assets {
namespace {

std::vector<uint8_t> SamplesOf(const std::string& name) {
  for (const SoundClip& clip : SoundClips()) {
    if (clip.name == name) {
      const std::vector<uint8_t> wav = clip.make();
      return {wav.begin() + 44, wav.end()};
    }
  }
  ADD_FAILURE() << "no clip " << name;
  return {};
}

// The driver plays one sample less than the clip holds; at the card's real rate each
// half must last its start interval (44 or 57 ticks) to within one tick, so the pair
// neither leaves a gap nor gets cut early.
TEST(MusicPairs, EachHalfLastsItsStartInterval) {
  ASSERT_EQ(MusicPairs().size(), 3u);
  for (const MusicPairInfo& pair : MusicPairs()) {
    for (const std::string& name : {pair.first, pair.second}) {
      SCOPED_TRACE(name);
      const size_t samples = SamplesOf(name).size();
      const double played_s = static_cast<double>(samples - 1) / CardRateHz(pair.rate_hz);
      EXPECT_NEAR(played_s, pair.interval_ticks * kTickSeconds, kTickSeconds);
    }
  }
}

TEST(MusicPairs, IntervalsAndRatesAreTheGames) {
  const std::map<std::string, std::pair<int, int>> expected = {
      {"dane/muz8.wav", {7420, 44}}, {"dane/muz1.wav", {5410, 44}}, {"dane/muz3.wav", {5410, 57}}};
  for (const MusicPairInfo& pair : MusicPairs()) {
    ASSERT_TRUE(expected.count(pair.first)) << pair.first;
    EXPECT_EQ(expected.at(pair.first), std::make_pair(pair.rate_hz, pair.interval_ticks));
  }
  // Exactly: 44 ticks at 1000000/134 Hz, 44 and 57 ticks at 1000000/184 Hz.
  EXPECT_EQ(MusicHalfSamples(44, 7420), 18036u);
  EXPECT_EQ(MusicHalfSamples(44, 5410), 13135u);
  EXPECT_EQ(MusicHalfSamples(57, 5410), 17016u);
}

// The halves join: the end of each runs into the start of the other without a step.
TEST(MusicPairs, HalvesJoinWithoutAStep) {
  for (const MusicPairInfo& pair : MusicPairs()) {
    const std::vector<uint8_t> a = SamplesOf(pair.first), b = SamplesOf(pair.second);
    EXPECT_NEAR(a[a.size() - 2], b[0], 6) << pair.first;
    EXPECT_NEAR(b[b.size() - 2], a[0], 6) << pair.second;
  }
}

// Nothing but dither above 0.45 of the rate: the music was band-limited before 8 bits.
TEST(MusicPairs, NoEnergyNearNyquist) {
  for (const MusicPairInfo& pair : MusicPairs()) {
    const Signal s = FromUnsigned8(SamplesOf(pair.first));
    const size_t n = 2048, from = s.size() / 3;
    double total = 0, high = 0;
    for (size_t k = 1; k < n / 2; ++k) {
      std::complex<double> sum = 0;
      for (size_t i = 0; i < n; ++i) {
        sum += static_cast<double>(s[from + i]) *
               std::polar(1.0, -2 * 3.141592653589793 * static_cast<double>(k * i) / n);
      }
      total += std::norm(sum);
      if (k > static_cast<size_t>(0.45 * n)) high += std::norm(sum);
    }
    EXPECT_LT(high / total, 2e-3) << pair.first;
  }
}

// A note that starts just before the loop's end rings on at the start of the first half.
TEST(MusicPairs, TailsWrapFromTheEndToTheStart) {
  const double interval_s = 44 * kTickSeconds;
  const std::vector<Note> notes = {{2 * interval_s - 0.05, 0.3, 69, 0.5, Instrument::Lead}};
  const MusicPair pair = MakeMusicPair(notes, 44, 5410, 1);
  auto loud = [](const std::vector<uint8_t>& s, size_t from, size_t to) {
    int most = 0;
    for (size_t i = from; i < to; ++i) most = std::max(most, std::abs(s[i] - 128));
    return most;
  };
  const size_t tenth = static_cast<size_t>(0.1 * CardRateHz(5410));
  // (Past the first 10 ms, where the low-pass settles from the other half's end.)
  EXPECT_GT(loud(pair.first, tenth / 10, tenth), 20);                                // the tail
  EXPECT_GT(loud(pair.second, pair.second.size() - tenth, pair.second.size()), 20);  // onset
  EXPECT_LE(loud(pair.second, 0, tenth), 2);                                         // only dither
  EXPECT_LE(loud(pair.first, pair.first.size() - tenth, pair.first.size()), 2);
}

TEST(Notes, PitchNamesAndLines) {
  EXPECT_EQ(ParsePitch("A4"), 69);
  EXPECT_EQ(ParsePitch("C4"), 60);
  EXPECT_EQ(ParsePitch("F#5"), 78);
  EXPECT_EQ(ParsePitch("Bb3"), 58);
  EXPECT_EQ(ParsePitch("r"), -1);
  std::vector<Note> notes;
  EXPECT_EQ(AddLine("C5:2 r:1 | E5:3", Instrument::Lead, 0.5, 4, 0.1, notes), 10);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_DOUBLE_EQ(notes[0].start_s, 0.4);
  EXPECT_DOUBLE_EQ(notes[1].start_s, 0.7);
  EXPECT_DOUBLE_EQ(notes[1].length_s, 0.30000000000000004);
  EXPECT_EQ(notes[1].midi, 76);
}

}  // namespace
}  // namespace assets
