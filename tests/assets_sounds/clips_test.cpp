#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "core/assets.h"
#include "core/check.h"
#include "sounds/sound_clips.h"
#include "sounds/energy_bands.h"
#include "sounds/synth.h"

namespace assets {
namespace {

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<size_t>(i)];
  return v;
}

struct Made {
  SoundClip clip;
  std::vector<uint8_t> bytes;
};

const std::vector<Made>& AllClips() {
  static const std::vector<Made> made = [] {
    std::vector<Made> out;
    for (const SoundClip& clip : SoundClips()) out.push_back({clip, clip.make()});
    return out;
  }();
  return made;
}

TEST(SoundClips, EveryClipTheGamePlaysIsThereOnceWithItsRates) {
  const std::map<std::string, std::vector<int>> expected = {
      {"dane/WIATR2.wav", {8000}},
      {"dane/WIATR3.wav", {7400}},
      {"dane/off.wav", {7200, 7420, 11000, 20000}},
      {"dane/stuk.wav", {11000}},
      {"dane/huk.wav", {11000}},
      {"dane/muz8.wav", {7420}},
      {"dane/muz10.wav", {7420}},
      {"dane/muz1.wav", {5410}},
      {"dane/muz2.wav", {5410}},
      {"dane/muz3.wav", {5410}},
      {"dane/muz4.wav", {5410}},
      {"dane/din.wav", {8000, 9000, 10000, 11000}},
      {"dane/kszyk.wav", {18000}},
      {"dane/kszyk1.wav", {11000}},
      {"dane/puk.wav", {11000, 20000}},
      {"dane/bulki.wav", {11000}},
      {"dane/tort.wav", {11000}},
      {"dane/miotla.wav", {18000}},
      {"dane/krok1.wav", {11000, 18000}},
      {"dane/krok2.wav", {18000}},
      {"dane/hi.wav", {11000}},
      {"dane/ptak.wav", {11000}},
      {"dane/fanfara.wav", {8000}},
      {"dane/oo.wav", {10000}},
      {"dane/koniec.wav", {5410}},
      {"dane/lu.wav", {18000}}};
  std::map<std::string, std::vector<int>> actual;
  for (const SoundClip& clip : SoundClips()) {
    EXPECT_TRUE(actual.emplace(clip.name, clip.rates).second) << clip.name << " twice";
  }
  EXPECT_EQ(actual, expected);
}

TEST(SoundClips, HeaderIsCanonicalEightBitMonoAtTheLowestRate) {
  for (const Made& m : AllClips()) {
    SCOPED_TRACE(m.clip.name);
    const std::vector<uint8_t>& b = m.bytes;
    ASSERT_GT(b.size(), 44u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Le(b, 16, 4), 16u);
    EXPECT_EQ(Le(b, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(b, 22, 2), 1u);  // mono
    EXPECT_EQ(Le(b, 24, 4), static_cast<uint32_t>(m.clip.rates.front()));
    EXPECT_EQ(Le(b, 28, 4), static_cast<uint32_t>(m.clip.rates.front()));
    EXPECT_EQ(Le(b, 32, 2), 1u);
    EXPECT_EQ(Le(b, 34, 2), 8u);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(Le(b, 40, 4), b.size() - 44);
    EXPECT_LE(b.size() - 44, 32767u) << "more than the clip buffer holds";
  }
}

TEST(SoundClips, ManifestEntriesPassTheChecker) {
  std::vector<Entry> entries;
  AddSoundEntries(entries);
  ASSERT_EQ(entries.size(), SoundClips().size());
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].kind, Kind::Wav);
    EXPECT_EQ(entries[i].rate_hz, AllClips()[i].clip.rates.front());
    EXPECT_EQ(CheckFile(entries[i], AllClips()[i].bytes), std::vector<std::string>{})
        << entries[i].name;
  }
}

TEST(SoundClips, LevelsMidlineAndEnds) {
  for (const Made& m : AllClips()) {
    SCOPED_TRACE(m.clip.name);
    const std::vector<uint8_t> samples(m.bytes.begin() + 44, m.bytes.end());
    double sum = 0;
    int railed = 0;
    for (uint8_t s : samples) {
      sum += s;
      railed += s <= 1 || s == 255;  // the quantiser's clamps: a clipped sample
    }
    EXPECT_EQ(railed, 0);
    EXPECT_NEAR(sum / static_cast<double>(samples.size()), 128.0, 0.6) << "DC offset";
    // Every clip starts and ends at the midline: no click when it starts or is cut.
    EXPECT_NEAR(samples.front(), 128, 2);
    EXPECT_NEAR(samples.back(), 128, 2);
    if (m.clip.name == "dane/off.wav") {
      EXPECT_EQ(samples, std::vector<uint8_t>(64, 128));
      continue;
    }
    // Comparable loudness: the loudest 50 ms of every clip near the common target.
    const Signal signal = FromUnsigned8(samples);
    const double loudness = Loudness(signal, CardRateHz(m.clip.rates.front()));
    EXPECT_GT(loudness, 0.5 * kLoudnessTarget);
    EXPECT_LT(loudness, 1.2 * kLoudnessTarget);
  }
}

// The knocks and steps are heard on small speakers, which give little below 250 Hz:
// each keeps a click between 1 and 4 kHz at every rate the game plays it, and is not
// mostly bass.
TEST(SoundClips, KnocksAndStepsHaveBiteAtTheirPlayRates) {
  const struct {
    const char* name;
    double min_1_4k;  // share of the energy between 1 and 4 kHz
  } cases[] = {{"dane/stuk.wav", 0.15},
               {"dane/huk.wav", 0.35},
               {"dane/krok1.wav", 0.35},
               {"dane/krok2.wav", 0.35}};
  for (const auto& c : cases) {
    const auto made = std::find_if(AllClips().begin(), AllClips().end(),
                                   [&](const Made& m) { return m.clip.name == c.name; });
    ASSERT_NE(made, AllClips().end()) << c.name;
    const Signal signal = FromUnsigned8({made->bytes.begin() + 44, made->bytes.end()});
    for (int rate : made->clip.rates) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(rate));
      const double real = CardRateHz(rate);
      EXPECT_GE(BandShare(signal, real, 1000, 4000), c.min_1_4k);
      EXPECT_LE(BandShare(signal, real, 0, 250), 0.5);
      EXPECT_GE(Centroid(signal, real), 600);
    }
  }
}

TEST(SoundClips, MakingIsDeterministic) {
  for (const Made& m : AllClips()) EXPECT_EQ(m.clip.make(), m.bytes) << m.clip.name;
}

// Without espeak-ng on the path the spoken clips fall back to a synthesized voice, and
// the generation still makes a valid clip.
TEST(SoundClips, SpokenClipsFallBackWithoutEspeak) {
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "/nonexistent", 1);
  std::map<std::string, std::vector<uint8_t>> fallback;
  for (const SoundClip& clip : SoundClips()) {
    if (clip.name == "dane/bulki.wav" || clip.name == "dane/kszyk.wav")
      fallback[clip.name] = clip.make();
  }
  setenv("PATH", path.c_str(), 1);
  ASSERT_EQ(fallback.size(), 2u);
  for (const auto& [name, bytes] : fallback) {
    std::vector<Entry> entries;
    AddSoundEntries(entries);
    for (const Entry& e : entries) {
      if (e.name == name) {
        EXPECT_EQ(CheckFile(e, bytes), std::vector<std::string>{}) << name;
      }
    }
    EXPECT_GT(bytes.size(), 44u + 1000u) << name;
  }
}

}  // namespace
}  // namespace assets
