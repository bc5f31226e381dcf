// The program is killed (SIGKILL) at many moments while it rewrites "dane.dan" over
// and over (in and out of the settings screen, switching the music each time): the
// file is always one of the two complete settings texts, never a part of one.
#include <gtest/gtest.h>

#include <signal.h>

#include <random>
#include <sstream>
#include <string>

#include "data_set.h"
#include "run_program.h"

namespace reliability {
namespace {

// Past the intro and the advertisement (Space: the menu ignores the key that ends
// it), then rounds of: Down to the settings item, Enter (into the settings screen),
// Enter (music on or off), Down twice to the way back, Enter (the main menu again:
// dane.dan written).
std::string InAndOutScript(int rounds) {
  std::ostringstream s;
  s << "20 press Enter\n60 press Space\n";
  int tick = 100;
  for (int r = 0; r < rounds; ++r) {
    for (const char* key : {"Down", "Enter", "Enter", "Down", "Down", "Enter"}) {
      s << tick << " press " << key << "\n";
      tick += 2;
    }
  }
  return s.str();
}

TEST(SettingsDurability, KilledWhileSavingLeavesOldOrNewSettings) {
  TempDir dir;
  const auto run = dir.path() / "run";
  WriteTinyDataSet(run);
  WriteFile(dir.path() / "loop.txt", InAndOutScript(3000));
  const std::string music_on = "0\r\n0\r\n0\r\n10\r\n";
  const std::string music_off = "20\r\n0\r\n0\r\n10\r\n";

  // First a whole run: the loop really rewrites the file with both texts.
  const auto trace = dir.path() / "trace.jsonl";
  WriteFile(dir.path() / "short.txt", InAndOutScript(3));
  const Outcome whole = RunPiekarnia(Child({"--headless", "--dir", run.string(), "--script",
                                      (dir.path() / "short.txt").string(), "--trace",
                                      trace.string(), "--tail-ticks", "10"}));
  ASSERT_EQ(whole.status, 3) << whole.stderr_text;
  int writes = 0;
  for (const auto& line : ReadTrace(trace)) writes += line.ev == "settings" ? 1 : 0;
  ASSERT_EQ(writes, 4);
  ASSERT_EQ(ReadFile(run / "dane.dan"), music_off);

  std::mt19937 random(7);
  int killed_midway = 0;
  for (int i = 0; i < 40; ++i) {
    const std::string before = ReadFile(run / "dane.dan");
    const double after_seconds = std::uniform_real_distribution<double>(0.02, 0.4)(random);
    const Outcome out = RunPiekarnia(Child({"--headless", "--dir", run.string(), "--script",
                                      (dir.path() / "loop.txt").string()}).KillAfter(after_seconds));
    killed_midway += out.signal == SIGKILL ? 1 : 0;
    const std::string now = ReadFile(run / "dane.dan");
    ASSERT_TRUE(now == music_on || now == music_off)
        << "after a kill at " << after_seconds << " s the file holds '" << now << "' (it held '"
        << before << "')";
  }
  // The loop runs for seconds: the kills came while it was rewriting the file.
  EXPECT_GT(killed_midway, 0);
}

}  // namespace
}  // namespace reliability
