// Thrown rolls: the throw, the flights and their ends, the empty basket's pulse.
#include <gtest/gtest.h>

#include <vector>

#include "backroom/backroom.h"
#include "backroom_fixture.h"
#include "game/game.h"
#include "platform/kit/kit.h"

namespace game_test {
namespace {

// Starts a throw and runs its first step, which launches the roll.
void Throw(Backroom& b, float room, float x, float y, float facing) {
  auto& w = b.w();
  w.CurrentRoom = room;
  w.HeroX = x;
  w.HeroY = y;
  w.HeroFacing = facing;
  w.HeroAction = 2;
  game::ThrowRoll(b.g());
}

struct SidewaysCase {
  const char* what;
  float y;
  std::vector<float> offsets;  // RollOffsetY after each flight step
};

class Sideways : public testing::TestWithParam<SidewaysCase> {};

TEST_P(Sideways, HopsLowerAtEachBounceUntilItLeavesTheFloor) {
  const SidewaysCase& c = GetParam();
  Backroom b;
  auto& w = b.w();
  Throw(b, 0, 85, c.y, 1);  // left from the right wall: x 485, out below 270
  ASSERT_EQ(w.RollFlight, 2);
  EXPECT_EQ(w.RollX, 485);
  EXPECT_EQ(w.RollBaseY, c.y + 320);
  std::vector<float> offsets;
  int steps = 0;
  b.Mark();
  while (w.RollFlight != 0 && steps < 40) {
    b.ClearPage();
    game::FlyRoll(b.g());
    ++steps;
    if (w.RollFlight != 0) {
      offsets.push_back(w.RollOffsetY);
      ASSERT_EQ(b.RowOf(static_cast<int>(w.RollX), kRollColour), w.RollBaseY + w.RollOffsetY);
    }
  }
  EXPECT_EQ(steps, 22);
  offsets.resize(c.offsets.size());
  EXPECT_EQ(offsets, c.offsets);
  EXPECT_EQ(w.HeroAction, 0);
  EXPECT_EQ(w.RollOffsetY, 0);
  EXPECT_EQ(w.RollApex, 0);
  const auto calls = b.Calls();
  EXPECT_EQ(Count(calls[1], "clip", "dane/puk.wav"), c.y == 0 ? 2 : 3) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Rolls, Sideways,
                         testing::Values(SidewaysCase{"throw line at 320: bounces 100 below it",
                                                      0,
                                                      {20, 40, 60, 80,  100, 80, 60, 40, 20, 0, 20,
                                                       40, 60, 80, 100, 80,  60, 40, 20, 40, 60}},
                                         SidewaysCase{"throw line at 350: bounces 80 below it",
                                                      30,
                                                      {20, 40, 60, 80, 60, 40, 20, 0,  20, 40, 60,
                                                       80, 60, 40, 20, 40, 60, 80, 60, 40, 60}}));

struct UpDownCase {
  const char* what;
  float facing, y;
  std::vector<float> speeds;  // RollSpeed in the first steps
  int knock_step;             // the step of the first bounce sound
  bool up;
};

class UpDown : public testing::TestWithParam<UpDownCase> {};

TEST_P(UpDown, SwingsItsSpeedAndEndsPastItsLine) {
  const UpDownCase& c = GetParam();
  Backroom b;
  auto& w = b.w();
  Throw(b, 0, -100, c.y, c.facing);
  const int x = static_cast<int>(w.RollX);
  EXPECT_EQ(x, 330);
  EXPECT_EQ(w.RollBaseY, c.y + (c.up ? 320 : 400));
  std::vector<float> speeds;
  int last_row = -1;
  int steps = 0;
  while (w.RollFlight != 0 && steps < 100) {
    b.ClearPage();
    b.Mark();
    game::FlyRoll(b.g());
    speeds.push_back(w.RollSpeed);
    last_row = b.RowOf(x, kRollColour);
    if (w.RollFlight != 0) {
      // Not over yet: the roll is still on its side of the line.
      ASSERT_TRUE(c.up ? last_row >= 240 : last_row <= 430) << last_row;
    }
    ++steps;
  }
  ASSERT_EQ(w.RollFlight, 0);
  EXPECT_TRUE(c.up ? last_row < 240 : last_row > 430) << last_row;
  speeds.resize(c.speeds.size());
  EXPECT_EQ(speeds, c.speeds);
  EXPECT_EQ(w.RollSpeed, c.up ? 10 : 0);
  EXPECT_EQ(w.RollBraking, c.up ? 1 : 0);
  const auto calls = b.Calls();
  int first_knock = 0;
  for (size_t i = 1; i < calls.size() && first_knock == 0; ++i) {
    if (Count(calls[i], "clip", "dane/puk.wav") > 0) first_knock = static_cast<int>(i);
  }
  EXPECT_EQ(first_knock, c.knock_step) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, UpDown,
    testing::Values(UpDownCase{"up", 3, 0, {5, 10, 15, 10, 5, 0, -5, 0, 5}, 7, true},
                    UpDownCase{
                        "down", 2, -120, {5, 10, 15, 20, 15, 10, 5, 0, -5, -10, -5}, 10, false}));

TEST(Rolls, AfterAnUpFlightTheNextStartsBrakingAndMovesFiveFirst) {
  Backroom b;
  auto& w = b.w();
  w.RollSpeed = 10;
  w.RollBraking = 1;
  Throw(b, 0, -100, 0, 2);
  game::FlyRoll(b.g());
  EXPECT_EQ(w.RollOffsetY, 5);
}

struct WallCase {
  float room, x;
  bool launched;
};

class RightWall : public testing::TestWithParam<WallCase> {};

TEST_P(RightWall, NoRollFliesFromTooCloseToTheWall) {
  const WallCase& c = GetParam();
  Backroom b;
  Throw(b, c.room, c.x, 0, 0);
  EXPECT_EQ(b.w().RollsUsed, 22);
  EXPECT_EQ(b.w().RollStripDirty, 1);
  EXPECT_EQ(b.w().RollFlight, c.launched ? 1 : 0);
  EXPECT_EQ(b.w().RollLaunched, c.launched ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rolls, RightWall,
                         testing::Values(WallCase{0, 20, false}, WallCase{0, 10, true},
                                         WallCase{1, -80, false}, WallCase{1, -90, true}));

TEST(Rolls, SixThrowsEmptyTheStripThenTheActionOnlyPlaysAClip) {
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = 0;
  w.HeroX = -100;
  w.HeroFacing = 1;
  for (int n = 1; n <= 6; ++n) {
    b.Mark();
    w.HeroAction = 2;
    for (int step = 1; step <= 4; ++step) game::ThrowRoll(b.g());
    EXPECT_EQ(w.RollsUsed, 22 * n);
    // Also the throw of the last roll runs its three frames to the walk.
    EXPECT_EQ(w.HeroAction, 10) << n;
    EXPECT_EQ(w.ThrowStep, 0) << n;
    if (n == 1) {
      EXPECT_EQ(w.RollFlight, 2);
      w.RollX = 333;  // in mid-air for the next throw
    } else {
      // One roll in the air at a time.
      EXPECT_EQ(w.RollX, 333) << n;
    }
  }
  b.Mark();
  w.HeroAction = 2;
  game::ThrowRoll(b.g());
  EXPECT_EQ(w.HeroAction, 0);
  EXPECT_EQ(w.RollsUsed, 132);
  const auto calls = b.Calls();
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(Count(calls[n], "pcx", "dane/BULKI.pcx"), n == 6 ? 1 : 0) << n;
    EXPECT_EQ(Count(calls[n], "load", "dane/kuchas10.ani"), 1);
    EXPECT_EQ(Count(calls[n], "clip", "dane/bulki.wav"), 0);
  }
  EXPECT_EQ(Names(calls[7], "clip"), std::vector<std::string>{"dane/bulki.wav"});
}

TEST(Rolls, TheEmptyBasketPulsesColour255WithATenStepPeriod) {
  Backroom b;
  auto& w = b.w();
  w.HighlightLevel = 4;
  w.RollsUsed = 110;
  game::PulseEmptyBasket(b.g());
  EXPECT_EQ(w.HighlightLevel, 4);  // a roll left: no pulse
  w.RollsUsed = 132;
  std::vector<float> levels;
  for (int i = 0; i < 12; ++i) {
    game::PulseEmptyBasket(b.g());
    levels.push_back(w.HighlightLevel);
    const auto& dac = b.g().machine.kit().dac();
    ASSERT_EQ(dac[765], w.HighlightLevel);
    ASSERT_EQ(dac[767], w.HighlightLevel);
  }
  EXPECT_EQ(levels, (std::vector<float>{14, 24, 34, 44, 54, 44, 34, 24, 14, 4, 14, 24}));
}

}  // namespace
}  // namespace game_test
