// The back-room mice: their cycles, their stuns and the key they give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backroom/backroom.h"
#include "backroom_fixture.h"
#include "game/game.h"
#include "platform/kit/kit.h"
#include "platform/machine.h"

namespace game_test {
namespace {

// The picture each call showed ("" for none), calls 1..n.
std::vector<std::string> Pictures(Backroom& b) {
  std::vector<std::string> out;
  const auto calls = b.Calls();
  for (size_t i = 1; i < calls.size(); ++i) {
    const auto names = Names(calls[i], "pcx");
    out.push_back(names.empty() ? "" : names.back());
  }
  return out;
}

std::string Mych(int n) {
  return n < 0 ? "dane/mych.pcx" : "dane/mych" + std::to_string(n) + ".pcx";
}
std::string Mycz(int n) {
  return n < 0 ? "dane/mycz.pcx" : "dane/mycz" + std::to_string(n) + ".pcx";
}

TEST(BackMouse, ComesOutInThe50thStepAndRepeatsEvery66) {
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = 1;
  for (int step = 1; step <= 117; ++step) {
    b.Mark();
    game::UpdateBackMouse(b.g());
    ASSERT_EQ(w.DanglerRest, 40);
  }
  std::vector<std::string> want(49, "");
  for (int n = 1; n <= 9; ++n) want.push_back(Mych(n));  // steps 50..58
  want.push_back("");                                    // 59: only the floor
  for (int n = 6; n >= 1; --n) want.push_back(Mych(n));  // 60..65
  want.push_back(Mych(-1));                              // 66
  want.resize(115, "");
  want.push_back(Mych(1));  // 116 = 50 + 66
  want.push_back(Mych(2));
  EXPECT_EQ(Pictures(b), want);
}

TEST(BackMouse, AStunLastsSixtyOneStepsThenItGoesOnGoingBack) {
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = 1;
  w.BackMouseStep = 61;
  w.BackMouseReturning = 1;
  w.BackMouseStunned = 1;
  for (int step = 1; step <= 63; ++step) {
    b.Mark();
    game::UpdateBackMouse(b.g());
  }
  std::vector<std::string> want(61, Mych(10));
  want.push_back(Mych(5));
  want.push_back(Mych(4));
  EXPECT_EQ(Pictures(b), want);
}

TEST(BackMouse, StunnedWhileComingOutItStaysStunned) {
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = 1;
  w.BackMouseStep = 61;  // where a cake hit puts it
  w.BackMouseReturning = 0;
  w.BackMouseStunned = 1;
  for (int step = 1; step <= 130; ++step) {
    b.Mark();
    game::UpdateBackMouse(b.g());
  }
  EXPECT_EQ(w.BackMouseStunned, 1);
  EXPECT_EQ(w.BackMouseStunSteps, 0);
  EXPECT_EQ(w.BackMouseStep, 61);
  EXPECT_EQ(Pictures(b), std::vector<std::string>(130, Mych(10)));
}

TEST(FrontMouse, ComesOutInThe34thStepAndRepeatsEvery54) {
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = 1;
  w.FrontCheese.ThrownThisCycle = 1;
  w.FrontCheese.Progress = 30;
  for (int step = 1; step <= 89; ++step) {
    b.Mark();
    game::UpdateFrontMouse(b.g());
    if (step == 54) {
      EXPECT_EQ(w.FrontCheese.ThrownThisCycle, 0);
      EXPECT_EQ(w.FrontCheese.Progress, 0);
    }
  }
  std::vector<std::string> want(33, "");
  for (int n = 1; n <= 5; ++n) want.push_back(Mycz(n));  // 34..38
  want.push_back(Mycz(5));                               // 39
  want.resize(48, "");                                   // 40..48: out
  for (int n = 4; n >= 1; --n) want.push_back(Mycz(n));  // 49..52
  want.push_back(Mycz(-1));                              // 53
  want.push_back(Mycz(-1));                              // 54
  want.resize(87, "");
  want.push_back(Mycz(1));  // 88 = 34 + 54
  want.push_back(Mycz(2));
  EXPECT_EQ(Pictures(b), want);
}

TEST(Mice, InTheBakeryTheirCountsStandStill) {
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = 0;
  w.BackMouseStunned = 1;
  w.BackMouseReturning = 1;
  w.FrontMouseStunned = 1;
  w.FrontMouseStep = 49;
  b.Mark();
  for (int step = 0; step < 5; ++step) {
    game::UpdateBackMouse(b.g());
    game::UpdateFrontMouse(b.g());
  }
  EXPECT_EQ(w.BackMouseStunSteps, 0);
  EXPECT_EQ(w.FrontMouseStunSteps, 0);
  EXPECT_EQ(w.BackMouseStep, 0);
  EXPECT_EQ(w.BothStunnedSteps, 5);  // counted in both rooms
  EXPECT_TRUE(Names(b.Calls()[1], "pcx").empty());
}

struct KeyCase {
  float sound_off;
  int fanfares;
};

class KeyScene : public testing::TestWithParam<KeyCase> {};

// Two overlaps of both stuns, 6 steps and then 5: the key comes in the 11th.
TEST_P(KeyScene, SeparateOverlapsAddUpToTheKey) {
  Backroom b("5 press Enter\n");
  auto& w = b.w();
  b.g().settings.SoundOff = GetParam().sound_off;
  b.g().settings.MusicSetting = 0;  // the fanfare does not ask for the music
  b.g().MousePresent = 1;
  w.CurrentRoom = 1;
  w.BackMouseStep = 61;
  w.BackMouseReturning = 1;
  w.BackMouseStunned = 1;
  w.FrontMouseStep = 49;
  auto step = [&] {
    b.Mark();
    game::UpdateBackMouse(b.g());
    game::UpdateFrontMouse(b.g());
  };
  w.FrontMouseStunned = 1;
  for (int i = 0; i < 6; ++i) step();
  w.FrontMouseStunned = 0;
  for (int i = 0; i < 3; ++i) step();
  w.FrontMouseStunned = 1;
  for (int i = 0; i < 4; ++i) step();
  EXPECT_EQ(w.StoreroomKey, 0);
  EXPECT_EQ(w.BothStunnedSteps, 10);
  step();
  EXPECT_EQ(w.StoreroomKey, 1);
  EXPECT_EQ(w.BothStunnedSteps, 1);
  EXPECT_EQ(w.SequenceRepeats, 5);
  // The mouse tracks again, from the centre of the screen, after the mode switches.
  int16_t x = 0, y = 0, buttons = 0;
  b.g().machine.kit().ReadMouse(x, y, buttons);
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 240);
  // The key that ended the close-up waits in the queue for the loop.
  EXPECT_EQ(b.g().machine.PollKey(), "\r");
  EXPECT_EQ(b.g().machine.PollKey(), "");
  // After the key both stay stunned and their counts stand.
  const float back_count = w.BackMouseStunSteps, front_count = w.FrontMouseStunSteps;
  for (int i = 0; i < 70; ++i) step();
  EXPECT_EQ(w.BackMouseStunned, 1);
  EXPECT_EQ(w.FrontMouseStunned, 1);
  EXPECT_EQ(w.BackMouseStunSteps, back_count);
  EXPECT_EQ(w.FrontMouseStunSteps, front_count);
  EXPECT_EQ(w.BothStunnedSteps, 1);

  const auto calls = b.Calls();
  for (size_t i = 1; i <= 13; ++i) EXPECT_EQ(SceneTick(calls[i], "key", "begin"), -1) << i;
  const auto& scene = calls[14];
  ASSERT_NE(SceneTick(scene, "key", "begin"), -1);
  ASSERT_NE(SceneTick(scene, "key", "end"), -1);
  std::vector<std::string> keys;
  int before_fanfare = -1;
  for (const auto& e : scene) {
    if (e.ev == "pcx" && e.Str("name").rfind("dane/klucz", 0) == 0) keys.push_back(e.Str("name"));
    if (e.ev == "clip" && e.Str("name") == "dane/fanfara.wav") {
      before_fanfare = static_cast<int>(keys.size());
      EXPECT_EQ(e.Num("rate"), 8000);
    }
  }
  ASSERT_EQ(keys.size(), 70u);
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i], "dane/klucz" + std::to_string(i % 14 + 3) + ".pcx");
  }
  EXPECT_EQ(Count(scene, "clip", "dane/fanfara.wav"), GetParam().fanfares);
  if (GetParam().fanfares == 1) {
    EXPECT_EQ(before_fanfare, 30);
  }
  const auto texts = Only(scene, "text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Str("s"), "Masz klucz do magazynku.");
  EXPECT_EQ(texts[0].Num("x"), 55);
  EXPECT_EQ(texts[0].Num("y"), 150);
  const auto modes = Only(scene, "mode");
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(modes[0].Num("w"), 320);
  EXPECT_EQ(modes[1].Num("w"), 640);
  // The key close-up waits for a key press; the frames come every second tick.
  const auto pictures = Only(scene, "pcx");
  EXPECT_EQ(pictures.front().Str("name"), "dane/kuczy.pcx");
  EXPECT_GE(pictures[1].tick, 5u);
  EXPECT_EQ(pictures[70].tick - pictures[1].tick, 2u * 69);
  EXPECT_EQ(Count(scene, "pcx", "dane/tlo1.pcx"), 2);  // the back room again on both pages
}

INSTANTIATE_TEST_SUITE_P(Mice, KeyScene, testing::Values(KeyCase{0, 1}, KeyCase{1, 0}));

}  // namespace
}  // namespace game_test
