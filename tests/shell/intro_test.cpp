// The start-up and the intro, run headless on the tiny data set.
#include <gtest/gtest.h>

#include "game_run.h"

namespace game_test {
namespace {

std::vector<int64_t> ClipTicks(const RunResult& r, std::string_view name, int64_t from) {
  std::vector<int64_t> ticks;
  for (const auto& e : Only(r.trace, "clip", name)) ticks.push_back(static_cast<int64_t>(e.tick) - from);
  return ticks;
}

TEST(Intro, Lasts167TicksWithTwoGustsPerPicture) {
  RunDir dir;
  const RunResult r = RunProgram(dir, "400 press Esc\n");
  const int64_t begin = SceneTick(r.trace, "intro", "begin");
  ASSERT_GE(begin, 0);
  // The last of 167 intro ticks runs 166 ticks after the first.
  EXPECT_EQ(SceneTick(r.trace, "intro", "end") - begin, 166);
  // The first gust when the zoom counter stands at 44, the second when a picture
  // is full size; picture 2 starts at the 85th tick.
  EXPECT_EQ(ClipTicks(r, "dane/WIATR2.wav", begin), (std::vector<int64_t>{1, 85}));
  EXPECT_EQ(ClipTicks(r, "dane/WIATR3.wav", begin), (std::vector<int64_t>{44, 128}));
  for (const auto& e : Only(r.trace, "clip", "dane/WIATR2.wav")) EXPECT_EQ(e.Num("rate"), 8000);
  for (const auto& e : Only(r.trace, "clip", "dane/WIATR3.wav")) EXPECT_EQ(e.Num("rate"), 7400);
  // Then the intro's sound is cut off, whatever SoundOff says.
  const auto off = Only(r.trace, "clip", "dane/off.wav");
  ASSERT_FALSE(off.empty());
  EXPECT_EQ(static_cast<int64_t>(off[0].tick), begin + 166);
  EXPECT_EQ(off[0].Num("rate"), 7200);
}

TEST(Intro, IsSilentWithSoundOffButOffClipStillPlays) {
  RunDir dir("20\r\n0\r\n1\r\n10\r\n");
  const RunResult r = RunProgram(dir, "400 press Esc\n");
  EXPECT_TRUE(Only(r.trace, "clip", "dane/WIATR2.wav").empty());
  EXPECT_TRUE(Only(r.trace, "clip", "dane/WIATR3.wav").empty());
  EXPECT_EQ(Only(r.trace, "clip", "dane/off.wav").size(), 1u);
}

TEST(Intro, KeyEndsItAtOnceAndIsUsedUp) {
  RunDir dir;
  const RunResult r = RunProgram(dir, "20 press Space\n60 press Down\n");
  EXPECT_EQ(SceneTick(r.trace, "intro", "end"), 20);
  EXPECT_EQ(SceneTick(r.trace, "advertisement", "begin"), 20);
  // The intro's key does not end the advertisement; the next press does.
  EXPECT_EQ(SceneTick(r.trace, "advertisement", "end"), 60);
  EXPECT_EQ(SceneTick(r.trace, "menu", "begin"), 60);
}

TEST(StartUp, EnterOnTheAdvertisementStartsTheGameAtOnce) {
  RunDir dir;
  const RunResult r = RunProgram(dir, "200 press Enter\n");
  EXPECT_EQ(SceneTick(r.trace, "menu", "begin"), 200);
  EXPECT_EQ(SceneTick(r.trace, "menu", "end"), 200);
  EXPECT_EQ(SceneTick(r.trace, "game", "begin"), 200);
  // The menu's click for that Enter, then the settings written as they were read.
  EXPECT_EQ(Only(r.trace, "clip", "dane/stuk.wav").size(), 1u);
  const auto writes = Only(r.trace, "settings");
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].Arr("values"), (std::vector<double>{20, 0, 0, 10}));
  EXPECT_EQ(dir.Read("dane.dan"), "20\r\n0\r\n0\r\n10\r\n");
}

TEST(StartUp, BadSettingsFileStopsBeforeTheIntro) {
  RunDir dir("0\r\n0\r\n");
  const RunResult r = RunProgram(dir, "");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(SceneTick(r.trace, "intro", "begin"), -1);
}

}  // namespace
}  // namespace game_test
