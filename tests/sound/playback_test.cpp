// End to end: a clip file played with PlayClip through the driver's ports, the DMA
// controller and the emulated card, into the host's audio output, while the machine
// polls as the game does.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "machine_rig.h"
#include "sound/clip_player.h"
#include "sound/driver.h"

namespace {

using sound_test::MachineRig;

constexpr double kToneHz = 500.0;

// A WAV-shaped file: 44 header bytes, then an 8-bit 500 Hz sine for the rate the
// card really plays at.
std::vector<uint8_t> SineClip(double card_rate_hz, int samples) {
  std::vector<uint8_t> bytes(44, 0);
  for (int i = 0; i < samples; ++i) {
    const double phase = 2 * std::numbers::pi * kToneHz * i / card_rate_hz;
    bytes.push_back(static_cast<uint8_t>(std::lround(128 + 100 * std::sin(phase))));
  }
  return bytes;
}

struct Heard {
  std::vector<int16_t> sound;  // from the first to the last sample that is not silent
  int rate_hz = 0;             // of the Writes that carried it
  size_t total = 0;            // all samples written
};

Heard PlayAndListen(int32_t rate, int volume, double seconds) {
  MachineRig rig("A220 I5 D1 T4");
  game::SoundDriver d;
  game::ClipPlayer p;
  auto& m = *rig.machine;
  game::ParseBlasterSetting(m, d);
  game::SetMasterVolume(m, d, volume, volume);
  game::SetSpeaker(m, d, 1);
  game::AllocateClipBuffer(m, p);
  const double card_rate = 1e6 / (256 - (256 - 1000000 / rate));
  rig.WriteFile("dane/ton.wav", SineClip(card_rate, static_cast<int>(card_rate * 0.8)));
  m.Timer();
  game::PlayClip(m, d, p, "dane/ton.wav", rate);
  const double start = rig.host.Seconds();
  // Polls as a game loop does; the clock moves a little every few polls (and also
  // whenever the machine idles to the next tick).
  for (int poll = 0; rig.host.Seconds() < start + seconds; ++poll) {
    m.Timer();
    if (poll % 8 == 0) rig.host.SetSeconds(rig.host.Seconds() + 0.0007);
  }
  m.Timer();
  const auto& all = rig.host.audio_out.samples_;
  Heard h;
  h.total = all.size();
  size_t first = 0, last = all.size();
  while (first < all.size() && all[first] == 0) ++first;
  while (last > first && all[last - 1] == 0) --last;
  h.sound.assign(all.begin() + static_cast<long>(first), all.begin() + static_cast<long>(last));
  h.rate_hz = rig.host.audio_out.rates_.empty() ? 0 : rig.host.audio_out.rates_.back();
  return h;
}

// Rising zero crossings, interpolated, over the steady middle of the sound.
double FrequencyOf(const std::vector<int16_t>& s, int rate_hz) {
  std::vector<double> rises;
  for (size_t i = 100; i + 100 < s.size(); ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      rises.push_back(static_cast<double>(i - 1) + s[i - 1] / double(s[i - 1] - s[i]));
    }
  }
  if (rises.size() < 2) return 0;
  return (rises.size() - 1) / ((rises.back() - rises.front()) / rate_hz);
}

TEST(Playback, ToneComesOutAtTheCardsRateWithItsLengthAndVolume) {
  for (int32_t rate : {7400, 11000, 20000}) {
    SCOPED_TRACE(rate);
    const int tc = 256 - 1000000 / rate;
    const double card_rate = 1e6 / (256 - tc);
    const Heard loud = PlayAndListen(rate, 15, 1.2);
    EXPECT_EQ(loud.rate_hz, std::lround(card_rate));
    EXPECT_NEAR(FrequencyOf(loud.sound, loud.rate_hz), kToneHz, kToneHz * 0.01);
    // 0.8 s of samples; the ramps may move the ends by a few samples.
    const double samples = std::floor(card_rate * 0.8);
    EXPECT_NEAR(static_cast<double>(loud.sound.size()), samples, 20);
    // The stream covers all the time that passed: 1.2 s of it, sound and silence.
    EXPECT_NEAR(static_cast<double>(loud.total), card_rate * 1.2, card_rate * 0.01);
    EXPECT_NEAR(sound_test::PeakOf(loud.sound), 100 * 256, 256);

    const Heard soft = PlayAndListen(rate, 6, 1.2);
    EXPECT_NEAR(
        static_cast<double>(sound_test::PeakOf(soft.sound)) / sound_test::PeakOf(loud.sound),
        6.0 / 15, 0.01);
    EXPECT_NEAR(FrequencyOf(soft.sound, soft.rate_hz), kToneHz, kToneHz * 0.01);
  }
}

}  // namespace
