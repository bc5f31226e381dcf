// Cake throwing: the throw, hits on the mice, splats on the walls, the time-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backroom/backroom.h"
#include "backroom_fixture.h"
#include "game/game.h"

namespace game_test {
namespace {

// The cake's blocks of one step, in the step's order.
void CakeStep(Backroom& b) {
  game::UpdateCakeThrow(b.g());
  game::CheckFlightTimeout(b.g());
  game::UpdateCakeCarrying(b.g());
}

// Five steps of throwing with the cake in hand; the cake flies from the next step.
void ThrowCake(Backroom& b, float room, float x, float y, float facing) {
  auto& w = b.w();
  w.CurrentRoom = room;
  w.HeroX = x;
  w.HeroY = y;
  w.HeroFacing = facing;
  w.CakeState = 2;
  w.HeldItem = 10;
  w.HeroAction = 2;
  b.Mark();
  for (int step = 1; step <= 5; ++step) CakeStep(b);
}

// Flight steps until the cake stops (at most 20); returns how many.
int Fly(Backroom& b) {
  int steps = 0;
  while (b.w().CakeFlying == 1 && steps < 20) {
    b.Mark();
    CakeStep(b);
    ++steps;
  }
  return steps;
}

TEST(Cake, AThrowTakesFiveStepsAndLeavesTheHandsEmpty) {
  Backroom b;
  auto& w = b.w();
  ThrowCake(b, 1, -150, 0, 0);
  EXPECT_EQ(w.CakeState, 11);
  EXPECT_EQ(w.HeroAction, 10);
  EXPECT_EQ(w.CakeFlying, 1);
  EXPECT_EQ(w.CakeDepth, 100);
  EXPECT_EQ(w.ThrowStep, 0);
  EXPECT_EQ(w.CakeX, 300);
  EXPECT_EQ(w.CakeY, 340);
  EXPECT_EQ(w.CakeDirection, 1);
  const auto calls = b.Calls();
  EXPECT_EQ(Names(calls[1], "load"),
            (std::vector<std::string>{"dane/kuchas52.ani", "dane/tort.obr"}));
}

TEST(Cake, ThrownUpItStunsTheBackMouseOnceBelowY250) {
  Backroom b;
  auto& w = b.w();
  w.BackMouseStep = 52;  // coming out
  ThrowCake(b, 1, -250, 0, 3);
  EXPECT_EQ(w.CakeX, 180);
  EXPECT_EQ(w.CakeY, 300);
  EXPECT_EQ(Fly(b), 4);  // y 300, 280, 260, 240
  EXPECT_EQ(w.BackMouseStunned, 1);
  EXPECT_EQ(w.BackMouseStep, 61);
  EXPECT_EQ(w.BackMouseReturning, 0);  // still in its coming-out phase
  EXPECT_EQ(w.HeroAction, 0);
  EXPECT_EQ(w.CakeRedraw, 1);
  const auto calls = b.Calls();
  EXPECT_EQ(Count(calls.back(), "clip", "dane/tort.wav"), 1);
}

TEST(Cake, AStunnedBackMouseIsNotHitAgain) {
  Backroom b;
  auto& w = b.w();
  w.BackMouseStep = 61;
  w.BackMouseStunned = 1;
  w.BackMouseStunSteps = 7;
  ThrowCake(b, 1, -250, 0, 3);
  EXPECT_EQ(Fly(b), 7);  // on to the top wall: y 180 < 200
  EXPECT_EQ(w.BackMouseStunSteps, 7);
  EXPECT_EQ(w.CakeY, 130);
  EXPECT_EQ(Names(b.Calls().back(), "load"), std::vector<std::string>{"dane/tort5.obr"});
}

TEST(Cake, ThrownDownItStunsTheFrontMouseInItsFirstFlightStep) {
  Backroom b;
  auto& w = b.w();
  w.FrontMouseStep = 40;
  ThrowCake(b, 1, -150, 0, 2);
  EXPECT_EQ(w.CakeX, 250);
  EXPECT_EQ(w.CakeY, 330);
  EXPECT_EQ(Fly(b), 1);
  EXPECT_EQ(w.FrontMouseStunned, 1);
  EXPECT_EQ(w.FrontMouseStep, 49);
}

TEST(Cake, ThrownRightInTheBackRoomItSplatsOnTheFloorEdge) {
  Backroom b;
  auto& w = b.w();
  ThrowCake(b, 1, -150, 0, 0);
  b.ClearPage();
  b.g().machine.kit().SetClipRect(0, 0, 639, 347);
  EXPECT_EQ(Fly(b), 1);
  EXPECT_EQ(b.Pixel(300, 349), kCakeColour + 7);  // below the room's clip, drawn at once
  EXPECT_EQ(b.Pixel(320, 329), kCakeColour + 7);
  EXPECT_EQ(w.CakeX, 320);
  EXPECT_EQ(w.CakeY, 329);
}

TEST(Cake, ThrownLeftItLandsOnTheLeftWallWithOneSound) {
  Backroom b;
  auto& w = b.w();
  ThrowCake(b, 1, -200, -50, 1);  // from (150, 290); depth 50
  EXPECT_EQ(Fly(b), 3);
  EXPECT_EQ(w.CakeX, 42.5f);  // 100 - 25 - 12.5, then the move
  b.ClearPage();
  for (int step = 0; step < 5; ++step) {
    b.Mark();
    CakeStep(b);
  }
  // Drawn once more on the other page, at x 42 (halves round to even).
  EXPECT_EQ(b.Pixel(42, 290), kCakeColour + 3);
  int sounds = 0;
  for (const auto& call : b.Calls()) sounds += Count(call, "clip", "dane/tort.wav");
  EXPECT_EQ(sounds, 1);
}

TEST(Cake, InTheBakeryTheWallsAreFurtherOut) {
  struct Case {
    float x, y, facing;
    const char* splat;
    float want_x, want_y;
  };
  for (const Case& c :
       {Case{60, 0, 0, "dane/tort2.obr", 560, 340}, Case{-100, 30, 2, "dane/tort7.obr", 300, 460},
        Case{-150, 0, 1, "dane/tort3.obr", 220, 340}}) {
    Backroom b;
    auto& w = b.w();
    ThrowCake(b, 0, c.x, c.y, c.facing);
    Fly(b);
    EXPECT_EQ(Names(b.Calls().back(), "load"), std::vector<std::string>{c.splat});
    EXPECT_EQ(w.CakeX, c.want_x) << c.splat;
    EXPECT_EQ(w.CakeY, c.want_y) << c.splat;
  }
}

TEST(Cake, TheActionWithTheCakeGoneDoesNothing) {
  Backroom b;
  auto& w = b.w();
  w.CakeState = 11;
  w.HeroAction = 2;
  CakeStep(b);
  EXPECT_EQ(w.HeroAction, 0);
  EXPECT_EQ(w.ThrowStep, 0);
}

TEST(Cake, TakingItTurnsTheHeroIntoACakeCarrierForGood) {
  Backroom b;
  auto& w = b.w();
  w.CakeState = 1;
  game::UpdateCakeCarrying(b.g());
  EXPECT_EQ(w.CakeState, 2);
  EXPECT_EQ(w.HeldItem, 10);
  EXPECT_EQ(w.WalkPhase, 4);
}

TEST(Cake, TheFirstCakeForgetsARollThrowAFrightStopped) {
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = 1;
  w.HeroX = -260;
  w.HeroY = -70;
  w.HeroFacing = 1;
  w.ThrowStep = 2;
  w.RollLaunched = 1;
  w.CakeState = 1;
  game::UpdateCakeCarrying(b.g());
  EXPECT_EQ(w.ThrowStep, 0);
  EXPECT_EQ(w.RollLaunched, 0);
  // Its first throw starts at the hero's hands.
  w.HeroAction = 2;
  game::UpdateCakeThrow(b.g());
  EXPECT_EQ(w.CakeX, -260 + 350);
  EXPECT_EQ(w.CakeY, -70 + 340);
  EXPECT_EQ(w.CakeDirection, 2);
}

TEST(FlightTimeout, SixteenStepsOfFlightThenTheHeroIsFree) {
  for (float cake_flying : {0.0f, 1.0f}) {
    Backroom b;
    auto& w = b.w();
    w.HeroAction = 10;
    w.CakeFlying = cake_flying;
    int steps = 0;
    while (w.HeroAction == 10 && steps < 40) {
      game::CheckFlightTimeout(b.g());
      ++steps;
    }
    EXPECT_EQ(steps, 17);
    EXPECT_EQ(w.FlightSteps, 0);
    EXPECT_EQ(w.CakeFlying, 0);
    // Only a cake stopped in mid-air is drawn again; a roll's cool-down draws nothing.
    EXPECT_EQ(w.CakeRedraw, cake_flying);
  }
}

}  // namespace
}  // namespace game_test
