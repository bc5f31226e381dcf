// Reading and writing "dane.dan".
#include "game/settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <array>

#include "game/game.h"
#include "game_run.h"
#include "platform/stop.h"

namespace game_test {
namespace {

std::array<float, 4> Values(const game::Settings& s) {
  return {s.MusicSetting, s.VolumeLevel, s.SoundOff, s.VolumeBar};
}

struct GoodFile {
  const char* text;
  std::array<float, 4> values;
};

class ReadsGoodFiles : public testing::TestWithParam<GoodFile> {};

TEST_P(ReadsGoodFiles, AsTheyAre) {
  RunDir dir(GetParam().text);
  Bench bench(dir);
  EXPECT_EQ(Values(game::ReadSettings(bench.machine())), GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadsGoodFiles,
                         testing::Values(GoodFile{"0\r\n-2\r\n0\r\n-34\r\n", {0, -2, 0, -34}},
                                         GoodFile{"0,-2,0,-34", {0, -2, 0, -34}},
                                         GoodFile{"  20 \n\n 9\n1\n120", {20, 9, 1, 120}},
                                         GoodFile{"0, 1.5\t0 +7\r\n99\r\n", {0, 1.5f, 0, 7}},
                                         // A byte-order mark first (EF BB BF in UTF-8).
                                         GoodFile{"\uFEFF20\r\n1\r\n0\r\n32\r\n", {20, 1, 0, 32}}));

struct BadFile {
  const char* text;
  const char* message;
};

class RefusesBadFiles : public testing::TestWithParam<BadFile> {};

TEST_P(RefusesBadFiles, WithOneMessageNamingTheLine) {
  RunDir dir(GetParam().text);
  Bench bench(dir);
  try {
    game::ReadSettings(bench.machine());
    FAIL() << "read a bad file";
  } catch (const platform::FatalError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusesBadFiles,
    testing::Values(
        BadFile{"0\r\n0\r\n", "dane.dan, line 3: expected a number, found the end of the file"},
        BadFile{"", "dane.dan, line 1: expected a number, found the end of the file"},
        BadFile{" \r\n\t\r\n", "dane.dan, line 1: expected a number, found the end of the file"},
        BadFile{"0,,-2,0,-34", "dane.dan, line 1: expected a number, found ','"},
        BadFile{"0\r\n0\r\n,0\r\n0\r\n", "dane.dan, line 3: expected a number, found ','"},
        BadFile{"0\r\nabc\r\n0\r\n0\r\n", "dane.dan, line 2: expected a number, found 'abc'"},
        BadFile{"0\r\n0\r\n5x\r\n0\r\n", "dane.dan, line 3: expected a number, found '5x'"},
        BadFile{"nan 0 0 0", "dane.dan, line 1: expected a number, found 'nan'"},
        BadFile{"0 0 0 1e99",
                "dane.dan, line 1: expected a number, found '1e99', which is out of range"},
        BadFile{"0\r\n\x1b[2J\xff\r\n",
                "dane.dan, line 2: expected a number, found '\\x1b[2J\\xff'"}));

TEST(ReadSettings, MissingFileIsFatal) {
  RunDir dir;
  std::filesystem::remove(dir.path() / "dane.dan");
  Bench bench(dir);
  EXPECT_THROW(game::ReadSettings(bench.machine()), platform::FatalError);
}

TEST(ReadSettings, AFolderInItsPlaceIsFatalAndSaysSo) {
  RunDir dir;
  std::filesystem::remove(dir.path() / "dane.dan");
  std::filesystem::create_directory(dir.path() / "dane.dan");
  Bench bench(dir);
  try {
    game::ReadSettings(bench.machine());
    FAIL() << "read a folder";
  } catch (const platform::FatalError& e) {
    EXPECT_STREQ(e.what(), "dane.dan: cannot open: is a directory");
  }
}

TEST(WriteSettings, WholeValuesPlainAndOthersReadBackTheSame) {
  RunDir dir;
  {
    Bench bench(dir);
    game::WriteSettings(bench.machine(), {0, -2, 0, -34});
  }
  EXPECT_EQ(dir.Read("dane.dan"), "0\r\n-2\r\n0\r\n-34\r\n");
  for (const game::Settings s : {game::Settings{0.1f, -2.75f, 1e-7f, 1e20f},
                                 game::Settings{-0.0f, 16777216.0f, 3.4e38f, 0.3333333f}}) {
    Bench bench(dir);
    game::WriteSettings(bench.machine(), s);
    const std::string text = dir.Read("dane.dan");
    EXPECT_EQ(Values(game::ReadSettings(bench.machine())), Values(s)) << text;
  }
}

TEST(WriteSettings, AFailedWriteKeepsTheOldFileAndTheGameGoesOn) {
  RunDir dir("20\r\n0\r\n0\r\n10\r\n");
  Bench bench(dir);
  // Root ignores permissions, but not a file size limit: the temporary file cannot be
  // written, as on a full disk.
  rlimit old_limit{};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  auto old_handler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = 4;
  setrlimit(RLIMIT_FSIZE, &small);
  game::WriteSettings(bench.machine(), {0, -5, 1, -100});
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);
  EXPECT_EQ(dir.Read("dane.dan"), "20\r\n0\r\n0\r\n10\r\n");
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
    ++files;
  // No temporary file is left behind: dane.dan, dane/ and the trace.
  EXPECT_EQ(files, 3u);
  // One message printed (stderr and the trace), naming the file.
  const auto trace = bench.Finish();
  const auto messages = Only(trace, "message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(
      messages[0].Str("s").rfind("dane.dan: the settings could not be saved (cannot write", 0), 0u)
      << messages[0].json;
  const auto writes = Only(trace, "settings");
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].Num("ok"), 0);
}

// Closing the window in the settings screen keeps what the player changed there,
// though the main menu, which saves the settings, is not shown again.
TEST(WriteSettings, WindowClosedInTheSettingsScreenSavesTheChange) {
  RunDir dir("20\r\n0\r\n0\r\n10\r\n");
  const RunResult run = RunProgram(
      dir, "20 press Enter\n60 press Space\n100 press Down\n102 press Enter\n104 press Enter\n",
      {"--tail-ticks", "1000"}, 150);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.why, "window closed");
  EXPECT_EQ(dir.Read("dane.dan"), "0\r\n0\r\n0\r\n10\r\n");
  const auto writes = Only(run.trace, "settings");
  ASSERT_FALSE(writes.empty());
  EXPECT_EQ(writes.back().Arr("values"), (std::vector<double>{0, 0, 0, 10}));
}

}  // namespace
}  // namespace game_test
