// SIGTERM, SIGINT and SIGHUP while the player is in the settings screen, headless
// and in the window (SDL's dummy drivers): the run ends with status 0 and the trace's
// "end" (why "signal"), the settings changed on that screen are saved as the menu
// would, and no temporary file is left.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>

#include "data_set.h"
#include "run_program.h"

namespace reliability {
namespace {
namespace fs = std::filesystem;

// Into the settings screen and the music switched off there (dane.dan starts with
// the music on); the main menu, which would save it, is never shown again.
std::string IntoSettingsScript(int first_tick, int gap) {
  std::string s;
  int tick = first_tick;
  for (const char* key : {"Enter", "Space", "Down", "Enter", "Enter"}) {
    s += std::to_string(tick) + " press " + key + "\n";
    tick += gap;
  }
  return s;
}

void ExpectSavedOnSignal(const fs::path& run, const fs::path& trace, const Outcome& out) {
  ASSERT_FALSE(out.hung);
  EXPECT_EQ(out.signal, 0) << "killed by the signal";
  EXPECT_EQ(out.status, 0) << out.stderr_text;
  EXPECT_EQ(out.stderr_text.find("Sanitizer"), std::string::npos) << out.stderr_text;
  const auto lines = ReadTrace(trace);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().json,
            "{\"tick\":" + std::to_string(static_cast<long long>(lines.back().Num("tick"))) +
                ",\"ev\":\"end\",\"why\":\"signal\",\"status\":0}");
  EXPECT_EQ(ReadFile(run / "dane.dan"), "20\r\n0\r\n0\r\n10\r\n");
  for (const auto& entry : fs::directory_iterator(run))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
}

class StopSignal : public ::testing::TestWithParam<int> {};

TEST_P(StopSignal, HeadlessSavesTheSettingsAndEndsTheTrace) {
  TempDir dir;
  const fs::path run = dir.path() / "run";
  WriteTinyDataSet(run);
  WriteFile(dir.path() / "play.txt", IntoSettingsScript(20, 40));
  const fs::path trace = dir.path() / "trace.jsonl";
  // A long tail: the run is still in the settings screen when the signal comes.
  const Outcome out = RunPiekarniaSignalled(
      Child({"--headless", "--dir", run.string(), "--script", (dir.path() / "play.txt").string(),
             "--trace", trace.string(), "--tail-ticks", "5000000"})
          .HangAfter(60),
      GetParam(), 1.0);
  ExpectSavedOnSignal(run, trace, out);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// The window host with SDL's dummy video and audio (also the sanitizer builds' run
// of the window host: no report may come from it or the libraries under it).
TEST(StopSignalWindow, SigtermSavesTheSettingsAndEndsTheTrace) {
  TempDir dir;
  const fs::path run = dir.path() / "run";
  WriteTinyDataSet(run);
  WriteFile(dir.path() / "play.txt", IntoSettingsScript(2, 2));
  const fs::path trace = dir.path() / "trace.jsonl";
  const Outcome out = RunPiekarniaSignalled(
      Child({"--dir", run.string(), "--script", (dir.path() / "play.txt").string(), "--trace",
             trace.string(), "--tail-ticks", "2000"})
          .Env({{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}})
          .HangAfter(60),
      SIGTERM, 2.5);
  ExpectSavedOnSignal(run, trace, out);
}

// The fatal-error box waits for the player; a signal ends the program all the same
// (status 1, the run's own), everything having been written before the box.
TEST(StopSignalWindow, EndsTheProgramWhileTheFatalErrorBoxWaits) {
  const XServer x;
  if (x.display().empty()) GTEST_SKIP() << "no Xvfb to show the box on";
  TempDir dir;
  WriteFile(dir.path() / "dane.dan", kDefaultSettings);  // and no data: a fatal error
  const fs::path trace = dir.path() / "trace.jsonl";
  const Outcome out = RunPiekarniaSignalled(
      Child({"--dir", dir.path().string(), "--trace", trace.string()})
          .Env({{"DISPLAY", x.display()}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}})
          .HangAfter(30),
      SIGTERM, 3.0);
  ASSERT_FALSE(out.hung) << "the box held the program past the signal";
  EXPECT_EQ(out.signal, 0);
  EXPECT_EQ(out.status, 1) << out.stderr_text;
  if (out.seconds < 3.0) GTEST_SKIP() << "no box was shown: " << out.stderr_text;
  const auto lines = ReadTrace(trace);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().Str("why"), "fatal");
}

}  // namespace
}  // namespace reliability
