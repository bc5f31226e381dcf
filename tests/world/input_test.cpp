// The player's input in the game: the Space actions, the mouse stick and the step's
// own key reads.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/step_keys.h"
#include "game_run.h"
#include "platform/kit/kit.h"
#include "world/input.h"

namespace game_test {
namespace {

// A game context with the mouse tracked over the 640x480 screen, as after set-up.
struct MouseBench {
  RunDir dir;
  Bench bench{dir};
  game::Game& g = bench.g();
  kit::Kit& kit = bench.machine().kit();

  MouseBench() {
    g.MousePresent = 1;
    kit.DetectMouse();
    kit.MouseEnter();
  }
  void Place(int x, int y) { kit.SetMousePos(x, y); }
  void Button(int button, bool down) {
    kit.MouseButton(button, down);
    kit.OnTick();
  }
  std::pair<int, int> Mouse() {
    int16_t x = 0, y = 0, b = 0;
    kit.ReadMouse(x, y, b);
    return {x, y};
  }
};

struct StickCase {
  int x, y;
  float request;
  std::pair<int, int> mouse_after;
};

TEST(MouseStick, PushPastAnEdgeAsksForOneStepAndPutsTheMouseBack) {
  const StickCase cases[] = {
      {1, 10, 2, {2, 10}},   {25, 10, 1, {20, 10}}, {10, 1, 4, {10, 2}},
      {10, 25, 3, {10, 20}}, {10, 10, 0, {10, 10}}, {2, 20, 0, {2, 20}},
      // Past two edges: the vertical test comes last and wins; the screen centre
      // after MouseEnter is such a case.
      {0, 30, 3, {10, 20}},  {320, 240, 3, {10, 20}}};
  for (const StickCase& c : cases) {
    MouseBench b;
    b.Place(c.x, c.y);
    game::ReadPassInput(b.g);
    EXPECT_EQ(b.g.world.MoveRequest, c.request) << c.x << "," << c.y;
    EXPECT_EQ(b.Mouse(), c.mouse_after) << c.x << "," << c.y;
  }
}

TEST(MouseStick, WithoutAMouseDriverTheMouseIsNeverRead) {
  MouseBench b;
  b.g.MousePresent = 0;
  b.Place(1, 1);
  b.Button(0, true);
  game::ReadPassInput(b.g);
  EXPECT_EQ(b.g.world.MoveRequest, 0);
  EXPECT_EQ(b.g.world.HeroAction, 0);
  EXPECT_EQ(b.Mouse(), (std::pair<int, int>{1, 1}));
}

TEST(MouseButtons, LeftActsAndRightIsSpace) {
  MouseBench b;
  b.Place(10, 10);
  b.Button(0, true);
  game::ReadPassInput(b.g);
  EXPECT_EQ(b.g.world.HeroAction, 2);
  b.Button(0, false);
  b.Button(1, true);
  game::ReadPassInput(b.g);
  EXPECT_EQ(b.g.CurrentKey, " ");
}

struct SpaceCase {
  const char* what;
  float room, x, y, facing;
  float cake, key, rolls, held, return_event;
  // Expected afterwards.
  float want_cake, want_key, want_bake, want_held;
};

// The right button is Space: each case puts the hero somewhere and presses it.
TEST(SpaceActions, FireOnlyInTheirPlaceFacingTheirWay) {
  const SpaceCase cases[] = {
      // what, room, x, y, facing, cake, key, rolls, held, return -> cake, key, bake, held
      {"take the cake", 1, -260, -50, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0},
      {"take the thrown cake again", 1, -260, -50, 1, 11, 0, 0, 0, 0, 1, 0, 0, 0},
      {"cake in hand", 1, -260, -50, 1, 2, 0, 0, 0, 0, 2, 0, 0, 0},
      {"cake corner bound", 1, -250, -50, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"cake facing up", 1, -260, -50, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"open the storeroom", 1, -200, -110, 3, 0, 1, 0, 0, 0, 0, 2, 0, 0},
      {"no key", 1, -200, -110, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"door bound", 1, -200, -100, 3, 0, 1, 0, 0, 0, 0, 1, 0, 0},
      {"bake after a throw", 0, -100, -115, 3, 0, 0, 22, 0, 0, 0, 0, 1, 0},
      {"bake with the broom", 0, -100, -115, 3, 0, 0, 0, 2, 0, 0, 0, 1, 2},
      {"full basket", 0, -100, -115, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"oven bound", 0, -30, -115, 3, 0, 0, 22, 0, 0, 0, 0, 0, 0},
      {"oven in room 1", 1, -100, -115, 3, 0, 0, 22, 0, 0, 0, 0, 0, 0},
      {"take the broom", 0, -145, 25, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},
      {"put the broom back", 0, -145, 25, 1, 0, 0, 0, 2, 0, 0, 0, 0, 3},
      {"broom during the return", 0, -145, 25, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
      {"broom bound", 0, -145, 20, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const SpaceCase& c : cases) {
    MouseBench b;
    auto& w = b.g.world;
    w.CurrentRoom = c.room;
    w.HeroX = c.x;
    w.HeroY = c.y;
    w.HeroFacing = c.facing;
    w.CakeState = c.cake;
    w.StoreroomKey = c.key;
    w.RollsUsed = c.rolls;
    w.HeldItem = c.held;
    w.ReturnEvent = c.return_event;
    b.Place(10, 10);
    b.Button(1, true);
    game::ReadPassInput(b.g);
    EXPECT_EQ(w.CakeState, c.want_cake) << c.what;
    EXPECT_EQ(w.StoreroomKey, c.want_key) << c.what;
    EXPECT_EQ(w.BakeRequest, c.want_bake) << c.what;
    EXPECT_EQ(w.HeldItem, c.want_held) << c.what;
    EXPECT_EQ(w.HeroAction, 0) << c.what;
  }
}

TEST(ApplyStepKey, TakesEnterAndArrowsOnlyAndAnArrowOnce) {
  RunDir dir;
  Bench bench(dir);
  auto& g = bench.g();
  auto& w = g.world;
  // At the oven with a roll thrown: a Space here would bake, an Esc would end.
  w.HeroX = -100;
  w.HeroY = -115;
  w.HeroFacing = 3;
  w.RollsUsed = 22;
  for (const char* dropped : {" ", "\x1b", "M"}) {
    g.CurrentKey.assign(dropped);
    game::ApplyStepKey(g);  // no closing sequence, no baking, "M" is no arrow
    EXPECT_EQ(w.BakeRequest, 0);
    EXPECT_EQ(w.MoveRequest, 0);
  }
  g.CurrentKey = std::string("\0M", 2);
  game::ApplyStepKey(g);
  EXPECT_EQ(w.MoveRequest, 1);
  EXPECT_EQ(g.CurrentKey, "M");
  w.MoveRequest = 0;
  game::ApplyStepKey(g);
  EXPECT_EQ(w.MoveRequest, 0);
  g.CurrentKey.assign(1, '\r');
  w.HeroAction = 10;
  game::ApplyStepKey(g);
  EXPECT_EQ(w.HeroAction, 10);
  w.HeroAction = 0;
  game::ApplyStepKey(g);
  EXPECT_EQ(w.HeroAction, 2);
}

TEST(ReadStepKey, DropsAnEscItTakes) {
  RunDir dir;
  // Steps run on even ticks. At 250 the pass reads Right and the step's own read
  // takes the Esc queued behind it: it is lost, and only the second Esc ends.
  const RunResult r = RunProgram(dir, "200 press Enter\n250 press Right\n250 press Esc\n"
                                      "280 press Esc\n290 press x\n300 press x\n");
  EXPECT_EQ(SceneTick(r.trace, "closing", "begin"), 280);
  EXPECT_EQ(r.why, "closing done");
}

}  // namespace
}  // namespace game_test
