// The startle scene: its set, its frames, its length and its cries in both rooms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backroom/backroom.h"
#include "backroom_fixture.h"
#include "game/game.h"

namespace game_test {
namespace {

struct StartleCase {
  const char* set;
  float room, held, cake;
  int steps;
};

// Frames drawn, step by step (0: nothing).
std::vector<int> WantFrames(float room) {
  std::vector<int> frames{1};
  const std::vector<int> cycle =
      room == 0 ? std::vector<int>{1, 2, 3, 2} : std::vector<int>{1, 2, 3};
  for (int n = 0; n < (room == 0 ? 4 : 7); ++n)
    frames.insert(frames.end(), cycle.begin(), cycle.end());
  frames.push_back(0);
  return frames;
}

class Startle : public testing::TestWithParam<StartleCase> {};

TEST_P(Startle, PlaysItsCyclesAndHandsTheHeroBack) {
  const StartleCase& c = GetParam();
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = c.room;
  w.HeldItem = c.held;
  w.CakeState = c.cake;
  w.HeroX = -100;
  w.HeroY = 0;
  w.HeroAction = 1;
  w.FrontCheeseHit = 1;
  w.BackCheeseHit = 1;
  std::vector<int> frames;
  int steps = 0;
  while (w.HeroAction == 1 && steps < 40) {
    b.ClearPage();
    b.Mark();
    game::RunStartleScene(b.g());
    const int colour = b.Pixel(300, 300);
    frames.push_back(colour == 0 ? 0 : colour - FrameColour(c.set, 1) + 1);
    ++steps;
    if (steps == 5) w.HeroAction = 1;  // a new fright meanwhile does not restart it
  }
  EXPECT_EQ(steps, c.steps);
  EXPECT_EQ(frames, WantFrames(c.room));
  EXPECT_EQ(w.HeroAction, 0);
  EXPECT_EQ(w.WalkPhase, 4);
  EXPECT_EQ(w.StartleFrame, 0);
  EXPECT_EQ(w.StartleCycle, 0);
  EXPECT_EQ(w.FrontCheeseHit, 0);
  EXPECT_EQ(w.BackCheeseHit, 0);
  const auto calls = b.Calls();
  EXPECT_EQ(Names(calls[1], "load").back(), "dane/" + std::string(c.set) + ".ani");
  int loads = 0, cries = 0;
  for (size_t i = 2; i < calls.size(); ++i) {
    loads += static_cast<int>(Names(calls[i], "load").size());
    cries += Count(calls[i], "clip", "dane/ptak.wav");
  }
  EXPECT_EQ(loads, 0);
  if (c.room == 0) {
    EXPECT_EQ(Names(calls[1], "clip"),
              (std::vector<std::string>{"dane/off.wav", "dane/kszyk.wav"}));
    EXPECT_EQ(cries, 0);
  } else {
    EXPECT_EQ(Names(calls[1], "clip"), std::vector<std::string>{"dane/off.wav"});
    EXPECT_EQ(cries, 14);  // at frames 2 and 3 of each cycle
  }
}

INSTANTIATE_TEST_SUITE_P(Scene, Startle,
                         testing::Values(StartleCase{"kuchasz8", 0, 0, 0, 18},
                                         StartleCase{"kuchas24", 1, 0, 0, 23},
                                         StartleCase{"kuchas23", 0, 2, 0, 18}));

TEST(Startle, TheCakeChoosesItsOwnSetsAndEffectsNeedTheMusicOff) {
  struct Case {
    float held, cake;
    const char* want;
  };
  for (const Case& c : {Case{10, 2, "dane/kuchas50.ani"}, Case{10, 11, "dane/kuchas56.ani"},
                        Case{0, 11, "dane/kuchas56.ani"}}) {
    Backroom b;
    auto& w = b.w();
    b.g().settings.MusicSetting = 0;
    w.CurrentRoom = 1;
    w.HeldItem = c.held;
    w.CakeState = c.cake;
    w.HeroAction = 1;
    b.Mark();
    for (int i = 0; i < 23; ++i) game::RunStartleScene(b.g());
    EXPECT_EQ(w.HeroAction, 0);
    const auto calls = b.Calls();
    EXPECT_EQ(Names(calls[1], "load").back(), c.want);
    EXPECT_TRUE(Names(calls[1], "clip").empty());
  }
}

// What frees the hero in the middle of a fright ends the fright with it, as its last
// step would: a roll leaving the floor, a cake on a wall, the flight time-out.
TEST(Startle, WhatFreesTheHeroMidwayEndsTheScene) {
  struct Case {
    const char* what;
    void (*set_up)(game::WorldState&);
    void (*block)(game::Game&);
  };
  const Case cases[] = {
      {"a roll leaving the floor",
       [](game::WorldState& w) {
         w.RollFlight = 1;
         w.RollX = 495;  // past 500 after this step's move
       },
       game::FlyRoll},
      {"a cake on the left wall",
       [](game::WorldState& w) {
         w.CakeState = 11;
         w.CakeFlying = 1;
         w.CakeDirection = 2;
         w.CakeX = 110;
         w.CakeY = 250;
       },
       game::UpdateCakeThrow},
      {"the flight time-out", [](game::WorldState& w) { w.FlightSteps = 16; },
       game::CheckFlightTimeout},
  };
  for (const Case& c : cases) {
    Backroom b;
    auto& w = b.w();
    w.CurrentRoom = 1;
    w.HeroAction = 1;
    game::RunStartleScene(b.g());
    game::RunStartleScene(b.g());
    w.FrontCheeseHit = 1;
    w.WalkPhase = 2;
    c.set_up(w);
    b.Mark();
    c.block(b.g());
    EXPECT_EQ(w.HeroAction, 0) << c.what;
    EXPECT_EQ(w.StartleFrame, 0) << c.what;
    EXPECT_EQ(w.StartleCycle, 0) << c.what;
    EXPECT_EQ(w.FrontCheeseHit, 0) << c.what;
    EXPECT_EQ(w.WalkPhase, 4) << c.what;
    EXPECT_EQ(Count(b.Calls()[1], "scene", "startle"), 1) << c.what;
    // The next fright is a whole scene of its own again.
    w.HeroAction = 1;
    int steps = 0;
    while (w.HeroAction == 1 && steps < 40) {
      game::RunStartleScene(b.g());
      ++steps;
    }
    EXPECT_EQ(steps, 23) << c.what;
  }
}

}  // namespace
}  // namespace game_test
