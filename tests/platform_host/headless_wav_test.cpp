// The headless host's --wav output: the card's samples resampled to 44100 Hz.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/host/headless_host.h"
#include "platform/host/host_error.h"
#include "run_dir.h"
#include "wav_file.h"

namespace host {
namespace {

std::vector<int16_t> Tone(double freq_hz, int rate_hz, double seconds, double amplitude) {
  std::vector<int16_t> s(static_cast<size_t>(rate_hz * seconds));
  for (size_t i = 0; i < s.size(); ++i) {
    s[i] = static_cast<int16_t>(
        std::lround(amplitude * std::sin(2 * std::numbers::pi * freq_hz * i / rate_hz)));
  }
  return s;
}

// Relative strength of one frequency in a stretch of samples (Goertzel), scaled so
// that a sine of amplitude A gives about A.
double Strength(const std::vector<int16_t>& s, size_t from, size_t to, double freq_hz,
                int rate_hz) {
  const double w = 2 * std::numbers::pi * freq_hz / rate_hz;
  double re = 0, im = 0;
  for (size_t i = from; i < to; ++i) {
    re += s[i] * std::cos(w * i);
    im += s[i] * std::sin(w * i);
  }
  return 2 * std::hypot(re, im) / static_cast<double>(to - from);
}

int RisingZeroCrossings(const std::vector<int16_t>& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0 && s[i] >= 0);
  return n;
}

struct Piece {
  double freq_hz;
  int rate_hz;
  double seconds;
};

// Writes the pieces through a headless host into a WAV file, `chunk` samples per
// write as the card does on each housekeeping round, and reads the file back.
host_test::WavFile RenderThroughHost(const std::vector<Piece>& pieces, size_t chunk,
                                     const char* name) {
  HostSettings settings;
  const support::RunDir run;
  settings.wav = run.path() / name;
  {
    auto host = MakeHeadlessHost(settings);
    for (const Piece& p : pieces) {
      const auto tone = Tone(p.freq_hz, p.rate_hz, p.seconds, 10000);
      for (size_t at = 0; at < tone.size(); at += chunk) {
        const size_t n = std::min(chunk, tone.size() - at);
        host->audio().Write(std::span(tone).subspan(at, n), p.rate_hz);
      }
    }
  }
  return host_test::ReadWav(*settings.wav);
}

TEST(HeadlessWav, ToneAt8000HzComesOutAt44100HzWithItsDurationAndFrequency) {
  // One long write as well as short ones: the output must not lose samples either way.
  for (const size_t chunk : {size_t{8000}, size_t{37}}) {
    SCOPED_TRACE(chunk);
    const auto wav = RenderThroughHost({{1000, 8000, 1.0}}, chunk, "tone.wav");
    EXPECT_EQ(wav.rate_hz, 44100);
    EXPECT_NEAR(static_cast<double>(wav.samples.size()), 44100, 20);
    const size_t from = 441, to = wav.samples.size() - 441;  // away from the ends
    const double seconds = static_cast<double>(to - from) / 44100;
    EXPECT_NEAR(RisingZeroCrossings(wav.samples, from, to) / seconds, 1000, 2);
    EXPECT_NEAR(Strength(wav.samples, from, to, 1000, 44100), 10000, 500);
    // The images a naive resampler leaves at 8000 +- 1000 Hz are filtered out.
    EXPECT_LT(Strength(wav.samples, from, to, 7000, 44100), 100);
    EXPECT_LT(Strength(wav.samples, from, to, 9000, 44100), 100);
  }
}

TEST(HeadlessWav, RateChangeKeepsBothPartsWithTheirDurations) {
  const auto wav = RenderThroughHost({{1000, 8000, 0.5}, {500, 22050, 0.5}}, 100, "two_rates.wav");
  ASSERT_NEAR(static_cast<double>(wav.samples.size()), 44100, 40);
  const size_t half = 22050;
  EXPECT_NEAR(Strength(wav.samples, 441, half - 441, 1000, 44100), 10000, 500);
  EXPECT_LT(Strength(wav.samples, 441, half - 441, 500, 44100), 300);
  EXPECT_NEAR(Strength(wav.samples, half + 441, wav.samples.size() - 441, 500, 44100), 10000, 500);
  EXPECT_LT(Strength(wav.samples, half + 441, wav.samples.size() - 441, 1000, 44100), 300);
}

// A new clip at another rate while the card's output is not silent: the join is
// as smooth as the card's output, no dip to silence between the two stretches.
TEST(HeadlessWav, ARateChangeMidSoundJoinsWithoutADip) {
  HostSettings settings;
  settings.wav = std::filesystem::path(::testing::TempDir()) / "join.wav";
  {
    auto host = MakeHeadlessHost(settings);
    const std::vector<int16_t> level_a(4000, 8000), level_b(5512, 8000);
    host->audio().Write(level_a, 8000);   // 0.5 s
    host->audio().Write(level_b, 11025);  // 0.5 s
  }
  const auto wav = host_test::ReadWav(*settings.wav);
  ASSERT_NEAR(static_cast<double>(wav.samples.size()), 44100, 4);
  for (size_t i = 441; i < wav.samples.size() - 441; ++i) {
    ASSERT_NEAR(wav.samples[i], 8000, 80) << i;  // within 1 %, across the join at 22050
  }
}

TEST(HeadlessWav, SameSamplesGiveTheSameFileHoweverTheyAreSplit) {
  const std::vector<Piece> pieces = {{1000, 8000, 0.3}, {440, 11025, 0.2}, {300, 8000, 0.1}};
  const auto a = RenderThroughHost(pieces, 5000, "split_a.wav");
  const auto b = RenderThroughHost(pieces, 1, "split_b.wav");
  EXPECT_FALSE(a.samples.empty());
  EXPECT_EQ(a.samples, b.samples);
}

TEST(HeadlessWav, UnwritableWavIsAFatalErrorAtStart) {
  HostSettings settings;
  const support::RunDir run;
  settings.wav = run.path() / "missing-dir" / "out.wav";
  EXPECT_THROW(MakeHeadlessHost(settings), HostError);
}

}  // namespace
}  // namespace host
