// The dangler on its thread: descent, hold, climb, its cry, the fright it gives.
#include <gtest/gtest.h>

#include <vector>

#include "backroom/backroom.h"
#include "backroom_fixture.h"
#include "game/game.h"
#include "platform/kit/kit.h"

namespace game_test {
namespace {

std::vector<float> Range(float from, float to, float by) {
  std::vector<float> v;
  for (float y = from; by > 0 ? y <= to : y >= to; y += by) v.push_back(y);
  return v;
}

TEST(Dangler, ComesDownHoldsAtTheBottomAndClimbsBack) {
  Backroom b;
  auto& w = b.w();
  w.CustomerClock = -100;
  w.DanglerMotion = 2;
  w.DanglerY = -20;
  w.DanglerRest = 61;
  w.MusicArmed = 1;
  std::vector<float> ys;
  std::vector<float> armed;
  for (int step = 1; step <= 50; ++step) {
    b.Mark();
    game::UpdateDangler(b.g());
    ys.push_back(w.DanglerY);
    armed.push_back(w.MusicArmed);
  }
  std::vector<float> want = Range(-9, 291, 30);            // 11 steps down
  want.insert(want.end(), 10, 305);                        // held
  for (float y : Range(290, -25, -15)) want.push_back(y);  // 22 steps up
  std::vector<float> seen(ys.begin(), ys.begin() + static_cast<long>(want.size()));
  EXPECT_EQ(seen, want);
  // At the top it rests: only a descent clears the wait, so its climbing motion
  // goes on above the screen, out of sight, until the next descent.
  for (size_t i = want.size(); i < ys.size(); ++i) EXPECT_LT(ys[i], -10) << i;
  EXPECT_EQ(w.DanglerRest, static_cast<float>(ys.size() - want.size() + 1));
  // Music held off from the first visible step down until the climb starts.
  EXPECT_EQ(armed[0], 1);
  EXPECT_EQ(armed[1], 0);
  EXPECT_EQ(armed[19], 0);
  EXPECT_EQ(armed[20], 1);
  const auto calls = b.Calls();
  for (size_t step = 1; step < calls.size(); ++step) {
    EXPECT_EQ(Count(calls[step], "clip", "dane/hi.wav"), step == 11 ? 1 : 0) << step;
  }
  // Drawn with its thread in colour 0 down to it.
  b.ClearPage();
  b.g().machine.kit().FillRect(1, 5, 300, 0, 340, 479);
  w.DanglerY = 100;
  w.DanglerMotion = 2;
  game::UpdateDangler(b.g());
  EXPECT_EQ(b.Pixel(321, 50), 0);
  EXPECT_EQ(b.Pixel(300, 100), kDanglerColour);
}

TEST(Dangler, TheCryWantsOnlySoundOn) {
  Backroom b;
  auto& w = b.w();
  b.g().settings.MusicSetting = 0;  // music on: the cry still plays
  w.DanglerMotion = 0;
  w.DanglerY = 261;
  b.Mark();
  game::UpdateDangler(b.g());
  b.g().settings.SoundOff = 1;
  w.DanglerWait = 0;
  w.DanglerY = 261;
  b.Mark();
  game::UpdateDangler(b.g());
  const auto calls = b.Calls();
  EXPECT_EQ(Count(calls[1], "clip", "dane/hi.wav"), 1);
  EXPECT_EQ(Count(calls[2], "clip", "dane/hi.wav"), 0);
}

TEST(Dangler, StaysAtRestInTheBackRoom) {
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = 1;
  w.CustomerClock = -100;
  w.DanglerY = -40;
  w.DanglerMotion = 2;
  for (int step = 0; step < 150; ++step) {
    game::UpdateBackMouse(b.g());
    game::UpdateDangler(b.g());
    ASSERT_EQ(w.DanglerY, -40) << step;
  }
}

struct FrightCase {
  float x, y, dangler_y;
  bool frightened;
};

class Fright : public testing::TestWithParam<FrightCase> {};

TEST_P(Fright, OnlyUnderTheDanglerWhenItIsDown) {
  const FrightCase& c = GetParam();
  Backroom b;
  auto& w = b.w();
  w.HeroX = c.x;
  w.HeroY = c.y;
  w.DanglerY = c.dangler_y;
  w.HeroAction = 10;
  game::CheckDanglerFright(b.g());
  EXPECT_EQ(w.HeroAction, c.frightened ? 1 : 10);
}

INSTANTIATE_TEST_SUITE_P(
    Dangler, Fright,
    testing::Values(FrightCase{-100, 0, 305, true}, FrightCase{-60, 0, 305, false},
                    FrightCase{-100, -20, 305, false}, FrightCase{-189, -10, 301, true},
                    FrightCase{-190, 0, 305, false}, FrightCase{-100, 0, 300, false}));

TEST(Dangler, TheThreadIsErasedWhileItMoves) {
  Backroom b;
  auto& w = b.w();
  auto& kit = b.g().machine.kit();
  kit.FillRect(1, 9, 300, 0, 360, 230);
  w.TopStripRect = static_cast<int16_t>(kit.SaveRect(300, 0, 360, 230));
  for (auto [erase, y, restored] :
       {std::tuple{1.0f, 100.0f, true}, {0.0f, 100.0f, false}, {1.0f, 305.0f, false}}) {
    b.ClearPage();
    w.DanglerErase = erase;
    w.DanglerY = y;
    game::EraseDanglerThread(b.g());
    EXPECT_EQ(b.Pixel(321, 10), restored ? 9 : 0);
  }
}

}  // namespace
}  // namespace game_test
