#include "sounds/synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/assets.h"
#include "sounds/voice.h"

namespace assets {
namespace {

constexpr double kPi = 3.141592653589793;

Signal Sine(double hz, double rate_hz, size_t count) {
  Signal s(count);
  for (size_t i = 0; i < count; ++i)
    s[i] = static_cast<float>(std::sin(2 * kPi * hz * i / rate_hz));
  return s;
}

double Rms(const Signal& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(CardRate, IsTheRateTheTimeConstantGives) {
  const struct {
    int asked;
    double real;
  } cases[] = {{7420, 1e6 / 134}, {5410, 1e6 / 184}, {11000, 1e6 / 90}, {8000, 8000},
               {7400, 1e6 / 135}, {18000, 1e6 / 55}, {20000, 20000}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(CardRateHz(c.asked), c.real) << c.asked;
}

TEST(Resample, KeepsInBandTonesAndRemovesOutOfBandOnes) {
  // 1 kHz from 8000 to 44100 Hz: same amplitude; 3.5 kHz from 22050 to 5435 Hz (above
  // the new Nyquist frequency): gone instead of folding back.
  const Signal up = Resample(Sine(1000, 8000, 8000), 8000, 44100);
  EXPECT_NEAR(up.size(), 44100u, 1u);
  EXPECT_NEAR(Rms(up, 2000, 40000), std::sqrt(0.5), 0.01);
  const Signal down = Resample(Sine(3500, 22050, 22050), 22050, 5435);
  EXPECT_LT(Rms(down, 200, down.size() - 200), 0.01);
}

TEST(Quantise, SilenceStaysAtTheMidlineAndFullScaleDoesNotWrap) {
  Rng rng(1);
  const std::vector<uint8_t> quiet = ToUnsigned8(Signal(1000, 0.0f), rng);
  for (uint8_t s : quiet) EXPECT_NEAR(s, 128, 1);
  const std::vector<uint8_t> loud = ToUnsigned8(Signal{2.0f, -2.0f}, rng);
  EXPECT_EQ(loud, (std::vector<uint8_t>{255, 1}));
}

TEST(Finish, GivesTheLoudnessTargetWithoutDcOrClicks) {
  Signal s = Sine(300, 11111, 5000);
  for (float& x : s) x = 3 * x + 0.5f;  // too loud, and off the midline
  const std::vector<uint8_t> out = Finish(s, 11111, 3);
  const Signal back = FromUnsigned8(out);
  EXPECT_NEAR(Loudness(back, 11111), kLoudnessTarget, 0.02);
  double mean = 0;
  for (uint8_t v : out) mean += v;
  EXPECT_NEAR(mean / static_cast<double>(out.size()), 128, 0.5);
  EXPECT_NEAR(out.front(), 128, 1);
  EXPECT_NEAR(out.back(), 128, 1);
}

TEST(EncodeWav, OddLengthGetsNoPadByte) {
  const std::vector<uint8_t> wav = EncodeWav({1, 2, 3}, 5410);
  ASSERT_EQ(wav.size(), 47u);
  EXPECT_EQ(wav[24] | wav[25] << 8, 5410);
  EXPECT_EQ(wav[40], 3);
  EXPECT_EQ((std::vector<uint8_t>(wav.begin() + 44, wav.end())), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(ReadPcmWav, ReadsSixteenBitDataOfUnknownLength) {
  // As espeak-ng writes to a pipe: the data size is FFFFFFFFh.
  std::vector<uint8_t> wav = {'R',  'I',  'F', 'F', 0xFF, 0xFF, 0xFF, 0xFF, 'W',  'A',  'V',  'E',
                              'f',  'm',  't', ' ', 16,   0,    0,    0,    1,    0,    1,    0,
                              0x22, 0x56, 0,   0,   0x44, 0xAC, 0,    0,    2,    0,    16,   0,
                              'd',  'a',  't', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x40, 0x00, 0xC0};
  const std::optional<Pcm> pcm = ReadPcmWav(wav);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->rate_hz, 22050);
  EXPECT_EQ(pcm->samples, (Signal{0.5f, -0.5f}));
  wav[20] = 3;  // not PCM
  EXPECT_FALSE(ReadPcmWav(wav));
  EXPECT_FALSE(ReadPcmWav({'R', 'I', 'F', 'F'}));
}

}  // namespace
}  // namespace assets
