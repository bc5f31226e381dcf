// The mice's cheese: the aim, the flight, the hits, and a defeat within one fright.
#include <gtest/gtest.h>

#include "backroom/backroom.h"
#include "backroom_fixture.h"
#include "game/game.h"

namespace game_test {
namespace {

TEST(Cheese, TheBackCheeseHitsAStandingHeroInItsNinthFlightStep) {
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = 1;
  w.HeroX = -200;
  w.HeroY = -50;
  w.BackMouseStep = 60;
  game::UpdateCheese(b.g());  // launched, and its first flight step
  const auto& c = w.BackCheese;
  EXPECT_EQ(c.TargetX, 240);
  EXPECT_EQ(c.TargetY, 280);
  EXPECT_EQ(c.Span, 100);
  EXPECT_EQ(c.DirY, 1);
  w.BackMouseStep = 61;
  int steps = 1;
  while (w.BackCheeseHit == 0 && steps < 20) {
    b.ClearPage();
    game::UpdateCheese(b.g());
    ++steps;
  }
  EXPECT_EQ(steps, 9);
  EXPECT_EQ(c.StartX + c.OffsetX, 228);
  EXPECT_EQ(c.StartY + c.Progress * c.DirY, 270);
  EXPECT_EQ(b.Pixel(228, 270), kCheeseColour);
  EXPECT_EQ(w.HeroAction, 1);
  EXPECT_EQ(w.FrontCheeseHit, 0);
}

TEST(Cheese, AimedAtItsOwnHeightItEndsAtOnceAtItsStart) {
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = 1;
  w.HeroX = -200;
  w.HeroY = -150;  // target y 180, the back cheese's own
  w.BackMouseStep = 60;
  game::UpdateCheese(b.g());
  EXPECT_EQ(w.BackCheese.Span, 1);
  EXPECT_EQ(w.BackCheese.DirY, 0);
  EXPECT_EQ(w.BackCheese.InFlight, 0);
  EXPECT_EQ(b.Pixel(120, 180), kCheeseColour);
}

TEST(Cheese, TheFrontCheeseFliesOnlyPastStep36OfItsMouse) {
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = 1;
  w.HeroX = -100;
  w.HeroY = -100;  // target (340, 230), 129 above the hole
  w.FrontMouseStep = 36;
  game::UpdateCheese(b.g());
  EXPECT_EQ(w.FrontCheese.InFlight, 1);
  EXPECT_EQ(w.FrontCheese.Progress, 0);
  EXPECT_EQ(w.FrontCheese.DirY, -1);
  game::UpdateCheese(b.g());  // still at step 36: no flight
  EXPECT_EQ(w.FrontCheese.Progress, 0);
  w.FrontMouseStep = 37;
  game::UpdateCheese(b.g());
  EXPECT_EQ(w.FrontCheese.Progress, 10);
  EXPECT_EQ(w.FrontCheese.ThrownThisCycle, 1);
  // Thrown once a cycle: back at step 36 it is not thrown again.
  w.FrontMouseStep = 36;
  game::UpdateCheese(b.g());
  EXPECT_EQ(w.FrontCheese.Progress, 10);
}

struct RestCase {
  const char* what;
  float in_flight;
  bool hit;
};

class FrontAtRest : public testing::TestWithParam<RestCase> {};

TEST_P(FrontAtRest, OnlyACheeseInTheAirHits) {
  const RestCase& c = GetParam();
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = 1;
  w.HeroX = -200;
  w.HeroY = 10;
  w.FrontMouseStep = 40;
  auto& cheese = w.FrontCheese;
  cheese.StartX = 245;
  cheese.StartY = 359;
  cheese.TargetX = 245;  // straight up
  cheese.TargetY = 309;
  cheese.Span = 50;
  cheese.DirY = -1;
  cheese.InFlight = c.in_flight;
  w.BackCheese.StartX = 120;
  w.BackCheese.StartY = 180;
  game::UpdateCheese(b.g());
  EXPECT_EQ(w.FrontCheeseHit, c.hit ? 1 : 0) << c.what;
  EXPECT_EQ(w.HeroAction, c.hit ? 1 : 0) << c.what;
  EXPECT_EQ(w.BackCheeseHit, 0);
}

INSTANTIATE_TEST_SUITE_P(Cheese, FrontAtRest,
                         testing::Values(RestCase{"lying at the hole", 0, false},
                                         RestCase{"just up from the hole", 1, true}));

TEST(Cheese, InTheBakeryNoCheeseMoves) {
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = 0;
  w.BackMouseStep = 60;
  w.FrontMouseStep = 36;
  game::UpdateCheese(b.g());
  EXPECT_EQ(w.BackCheese.InFlight, 0);
  EXPECT_EQ(w.FrontCheese.InFlight, 0);
}

struct DefeatCase {
  int gap;  // steps between the front hit and the back hit
  bool lost;
};

class Defeat : public testing::TestWithParam<DefeatCase> {};

// A front hit starts the fright; the back cheese arrives `gap` steps later. The
// scene (23 steps here) clears both flags in its last step, before the hit tests.
TEST_P(Defeat, BothHitsWithinOneFrightLoseTheGame) {
  const DefeatCase& c = GetParam();
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = 1;
  w.HeroX = -200;
  w.HeroY = -50;
  w.HeroAction = 1;
  w.FrontCheeseHit = 1;
  for (int step = 1; step <= c.gap; ++step) {
    game::RunStartleScene(b.g());
    w.BackMouseStep = step == c.gap - 8 ? 60 : 61;  // nine flight steps to the hero
    game::UpdateCheese(b.g());
    if (step < c.gap) {
      ASSERT_EQ(w.BackCheeseHit, 0) << step;
    }
  }
  EXPECT_EQ(w.BackCheeseHit, 1);
  EXPECT_EQ(w.FrontCheeseHit == 1 && w.BackCheeseHit == 1, c.lost) << c.gap;
}

INSTANTIATE_TEST_SUITE_P(Cheese, Defeat,
                         testing::Values(DefeatCase{20, true}, DefeatCase{22, true},
                                         DefeatCase{23, false}, DefeatCase{30, false}));

}  // namespace
}  // namespace game_test
