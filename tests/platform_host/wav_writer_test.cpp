#include "platform/host/wav_writer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/host/host_error.h"
#include "run_dir.h"
#include "wav_file.h"

namespace host {
namespace {

TEST(WavWriter, EmptyFileIsAValidWav) {
  const support::RunDir run;
  const auto path = run.path() / "empty.wav";
  { WavWriter wav(path, 44100); }
  const auto read = host_test::ReadWav(path);
  EXPECT_EQ(read.rate_hz, 44100);
  EXPECT_TRUE(read.samples.empty());
}

TEST(WavWriter, SizesArePatchedAtCloseAndSamplesKeptInOrder) {
  const support::RunDir run;
  const auto path = run.path() / "samples.wav";
  WavWriter wav(path, 22050);
  const std::vector<int16_t> first = {1, -2, 32767};
  const std::vector<int16_t> second = {-32768, 0};
  wav.Append(first);
  wav.Append(second);
  wav.Close();
  wav.Close();  // a second close changes nothing
  const auto read = host_test::ReadWav(path);
  EXPECT_EQ(read.rate_hz, 22050);
  EXPECT_EQ(read.samples, (std::vector<int16_t>{1, -2, 32767, -32768, 0}));
}

TEST(WavWriter, UncreatableFileIsAFatalErrorNamingIt) {
  const support::RunDir run;
  const auto path = run.path() / "no-such-dir" / "out.wav";
  try {
    WavWriter wav(path, 44100);
    FAIL() << "no error";
  } catch (const HostError& e) {
    EXPECT_NE(std::string(e.what()).find("out.wav"), std::string::npos) << e.what();
  }
}

TEST(WavWriter, FailedWriteIsReportedOnceAtClose) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ::testing::internal::CaptureStderr();
  {
    WavWriter wav("/dev/full", 44100);
    const std::vector<int16_t> samples(100000, 7);
    wav.Append(samples);
    wav.Append(samples);
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  const auto first = err.find("/dev/full: cannot write");
  EXPECT_NE(first, std::string::npos) << err;
  EXPECT_EQ(err.find("/dev/full: cannot write", first + 1), std::string::npos) << err;
}

}  // namespace
}  // namespace host
