// Sweeping with the broom: frames and places at each step, against the walls too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backroom/backroom.h"
#include "backroom_fixture.h"
#include "game/game.h"

namespace game_test {
namespace {

struct Drawn {
  int x, frame;  // frame 0: nothing drawn
  bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Drawn& d) {
  return os << "(" << d.x << ", f" << d.frame << ")";
}

struct SweepCase {
  const char* what;
  float room, facing, x, y;
  std::vector<Drawn> steps;
};

const char* const kSweepSets[] = {"kuchas19", "kuchas20", "kuchas21", "kuchas22"};
const char* const kWalkSets[] = {"dane/kuchasz1.ani", "dane/kuchasz3.ani", "dane/kuchasz5.ani",
                                 "dane/kuchasz7.ani"};

class Sweep : public testing::TestWithParam<SweepCase> {};

TEST_P(Sweep, DrawsItsFramesAtTheirPlaces) {
  const SweepCase& c = GetParam();
  Backroom b;
  auto& w = b.w();
  w.CurrentRoom = c.room;
  w.HeroFacing = c.facing;
  w.HeroX = c.x;
  w.HeroY = c.y;
  w.HeldItem = 2;
  w.HeroAction = 2;
  w.ThrowStep = 2;  // a sweep also ends a throw left half done
  w.RollLaunched = 1;
  const char* set = kSweepSets[static_cast<int>(c.facing)];
  const int row = static_cast<int>(c.y) + 300;
  std::vector<Drawn> drawn;
  for (int step = 1; step <= 4; ++step) {
    b.ClearPage();
    b.Mark();
    game::SweepBroom(b.g());
    Drawn d{-1, 0};
    for (int x = 0; x < 640; ++x) {
      const int colour = b.Pixel(x, row);
      if (colour == 0) continue;
      d = {x, colour - FrameColour(set, 1) + 1};
    }
    drawn.push_back(d);
    if (step < 4) {
      ASSERT_EQ(w.HeroAction, 2);
    }
  }
  EXPECT_EQ(drawn, c.steps) << c.what;
  EXPECT_EQ(w.HeroAction, 0);
  EXPECT_EQ(w.WalkPhase, 4);
  EXPECT_EQ(w.SweepStep, 0);
  EXPECT_EQ(w.ThrowStep, 0);
  EXPECT_EQ(w.RollLaunched, 0);
  const auto calls = b.Calls();
  for (int step = 1; step <= 4; ++step) {
    EXPECT_EQ(Names(calls[step], "clip"),
              step == 2 ? std::vector<std::string>{"dane/miotla.wav"} : std::vector<std::string>{});
  }
  EXPECT_EQ(Names(calls[4], "load").back(), kWalkSets[static_cast<int>(c.facing)]);
}

constexpr Drawn kNone{-1, 0};

INSTANTIATE_TEST_SUITE_P(
    Broom, Sweep,
    testing::Values(
        SweepCase{"room 0 right, sprite x 450: held in",
                  0,
                  0,
                  50,
                  0,
                  {{450, 1}, {450, 1}, {450, 1}, kNone}},
        SweepCase{"room 0 right, sprite x 440: swung out",
                  0,
                  0,
                  40,
                  0,
                  {{440, 1}, {440, 2}, {440, 2}, kNone}},
        SweepCase{
            "room 0 left, 50 further left", 0, 1, -100, 0, {{300, 1}, {250, 2}, {250, 2}, kNone}},
        SweepCase{"room 0 left at the wall", 0, 1, -110, 0, {{290, 1}, {290, 1}, {290, 1}, kNone}},
        SweepCase{"room 1 right", 1, 0, -100, 0, {{300, 1}, {300, 2}, {300, 2}, kNone}},
        SweepCase{"room 1 right at the wall", 1, 0, -90, 0, {{310, 1}, {310, 1}, {310, 1}, kNone}},
        SweepCase{"room 1 left", 1, 1, -240, 0, {{160, 1}, {110, 2}, {110, 2}, kNone}},
        SweepCase{"room 1 left at the wall", 1, 1, -250, 0, {{150, 1}, {150, 1}, {150, 1}, kNone}},
        SweepCase{"down", 0, 2, 0, 0, {{395, 1}, {400, 2}, {400, 2}, kNone}},
        SweepCase{"down at the front edge", 1, 2, -100, 10, {{295, 1}, {300, 1}, {300, 1}, kNone}},
        SweepCase{"up: swung out also in the fourth step",
                  0,
                  3,
                  0,
                  -50,
                  {{395, 1}, {400, 2}, {400, 2}, {400, 2}}}));

TEST(Broom, NoSweepDuringAStartleSceneOrWithoutTheBroom) {
  for (auto [held, frame, cycle] :
       {std::tuple{2.0f, 2.0f, 0.0f}, {2.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}}) {
    Backroom b;
    auto& w = b.w();
    w.HeldItem = held;
    w.StartleFrame = frame;
    w.StartleCycle = cycle;
    w.HeroAction = 2;
    game::SweepBroom(b.g());
    EXPECT_EQ(w.SweepStep, 0);
    EXPECT_EQ(w.HeroAction, 2);
  }
}

}  // namespace
}  // namespace game_test
