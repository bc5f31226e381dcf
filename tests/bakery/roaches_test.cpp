// The cockroaches: start, spawns, the overrun, bounds, hits, contact and the reset.
#include <gtest/gtest.h>

#include "bakery/bakery.h"
#include "bakery_bench.h"
#include "game/game.h"
#include "platform/kit/kit.h"
#include "platform/stop.h"

namespace game_test {
namespace {

// The swarm as the game set-up leaves it, with the hero where no cockroach reaches.
void SetUpSwarm(game::WorldState& w) {
  game::PlaceRoaches(w);
  w.HeroX = -100;
  w.HeroY = 30;
}

// Slot 0 alone, walking at (x, y) in a running swarm, keeping its direction.
void OneWalker(game::WorldState& w, float x, float y, int16_t step_x = 0, int16_t step_y = 0) {
  w.RoachStartDelay = 71;
  w.RoachState[0] = 2;
  w.RoachStage[0] = 5;
  w.RoachX[0] = x;
  w.RoachY[0] = y;
  w.RoachStepX[0] = step_x;
  w.RoachStepY[0] = step_y;
  w.HeroX = -100;
  w.HeroY = 30;
}

TEST(Roaches, FirstSeventyStepsOnlyEraseTheFloor) {
  BakeryDir dir;
  BakeryBench bench(dir);
  auto& g = bench.g();
  auto& kit = g.machine.kit();
  auto& w = g.world;
  SetUpSwarm(w);
  for (int step = 1; step <= 70; ++step) {
    kit.FillRect(1, 9, 240, 175, 559, 458);
    game::UpdateRoaches(g);
    for (auto [x, y] :
         {std::pair{240, 230}, std::pair{559, 458}, std::pair{240, 175}, std::pair{559, 175}}) {
      ASSERT_EQ(kit.Pixel(1, x, y), 0) << "step " << step;
    }
    ASSERT_EQ(w.RoachStage[0], 0);
    ASSERT_EQ(w.RoachSpawnTimer, 0);
  }
  game::UpdateRoaches(g);
  EXPECT_EQ(w.RoachStartDelay, 72);
  EXPECT_EQ(w.RoachSpawnTimer, 1);
}

TEST(Roaches, AloneItEmergesOneStageEverySecondStepThenWalksTwoStepsAPicture) {
  BakeryDir dir;
  BakeryBench bench(dir);
  auto& w = bench.g().world;
  SetUpSwarm(w);
  w.RoachStartDelay = 70;
  std::vector<float> stages, states;
  for (int step = 71; step <= 86; ++step) {
    game::UpdateRoaches(bench.g());
    stages.push_back(w.RoachStage[0]);
    states.push_back(w.RoachState[0]);
  }
  EXPECT_EQ(stages, (std::vector<float>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6, 7, 8, 5, 6, 7}));
  EXPECT_EQ(states, (std::vector<float>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2}));
}

TEST(Roaches, SpawnEverySixtyOneStepsStayInBoundsAndOverrunAtStep314) {
  BakeryDir dir;
  BakeryBench bench(dir, {"--max-ticks", "4000"});
  auto& g = bench.g();
  auto& w = g.world;
  SetUpSwarm(w);
  std::vector<int> spawn_steps;
  int overrun_step = 0;
  int step = 0;
  float top = 0;
  try {
    for (step = 1; step <= 400; ++step) {
      game::UpdateRoaches(g);
      if (w.RoachTop != top) spawn_steps.push_back(step);
      top = w.RoachTop;
      for (size_t i = 0; i <= 3; ++i) {
        ASSERT_GE(w.RoachX[i], 250);
        ASSERT_LE(w.RoachX[i], 500);
        ASSERT_GE(w.RoachY[i], 250);
        ASSERT_LE(w.RoachY[i], 370);
      }
    }
  } catch (const platform::Stop&) {
    overrun_step = step;
  }
  EXPECT_EQ(spawn_steps, (std::vector<int>{131, 192, 253}));
  EXPECT_EQ(overrun_step, 314);
  const auto trace = bench.Finish();
  EXPECT_GE(SceneTick(trace, "overrun", "begin"), 0);
  EXPECT_GE(SceneTick(trace, "overrun", "end"), 0);
  EXPECT_GE(SceneTick(trace, "closing", "begin"), 0);
}

TEST(Roaches, WalkerAtTheEdgeStaysOnIt) {
  struct EdgeCase {
    float x, y;
    int16_t step_x, step_y;
  };
  for (const EdgeCase& c : {EdgeCase{250, 250, 1, 1}, EdgeCase{500, 370, 2, 2},
                            EdgeCase{250, 370, 1, 2}, EdgeCase{500, 250, 2, 1}}) {
    BakeryDir dir;
    BakeryBench bench(dir);
    auto& w = bench.g().world;
    OneWalker(w, c.x, c.y, c.step_x, c.step_y);
    game::UpdateRoaches(bench.g());
    EXPECT_EQ(w.RoachX[0], c.x);
    EXPECT_EQ(w.RoachY[0], c.y);
  }
}

TEST(Roaches, OnlyWalkersStartleTheHeroAndGoBackTo420And300) {
  struct ContactCase {
    float state, stage;
    bool startled;
  };
  for (const ContactCase& c :
       {ContactCase{2, 5, true}, ContactCase{3, 16, false}, ContactCase{1, 1, false}}) {
    BakeryDir dir;
    BakeryBench bench(dir);
    auto& w = bench.g().world;
    OneWalker(w, 310, 340);
    w.RoachState[0] = c.state;
    w.RoachStage[0] = c.stage;
    w.HeroX = -100;  // feet box: 260 < x < 340, 310 < y < 370
    w.HeroY = -50;
    w.RoachSpawnTimer = 30;
    game::UpdateRoaches(bench.g());
    EXPECT_EQ(w.HeroAction, c.startled ? 1 : 0);
    EXPECT_EQ(w.RoachSpawnTimer, c.startled ? 0 : 31);
    EXPECT_EQ(w.RoachX[0], c.startled ? 420 : 310);
    EXPECT_EQ(w.RoachY[0], c.startled ? 300 : 340);
  }
}

struct HitCase {
  const char* what;
  float state;
  float roll_flight, roll_x, roll_base_y, roll_offset_y, roll_speed;
  float sweep_step, held, facing, hero_x, hero_y;
  float hero_action;  // 2 while a sweep runs, 10 in a roll's cool-down
  bool squashed;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.what; }

class Hits : public testing::TestWithParam<HitCase> {};

// Slot 0 at (300,300): the roll's box is 310 < x < 390, 270 < y < 340.
TEST_P(Hits, SquashOnlyInTheBoxOfTheRollOrTheSweep) {
  const HitCase& c = GetParam();
  BakeryDir dir;
  BakeryBench bench(dir);
  auto& w = bench.g().world;
  OneWalker(w, 300, 300);
  w.RoachState[0] = c.state;
  w.RoachStage[0] = c.state == 1 ? 2 : (c.state == 3 ? 16 : 5);
  w.RoachDeadTime[0] = 5;
  w.RollFlight = c.roll_flight;
  w.RollX = c.roll_x;
  w.RollBaseY = c.roll_base_y;
  w.RollOffsetY = c.roll_offset_y;
  w.RollSpeed = c.roll_speed;
  w.RollApex = 7;
  w.SweepStep = c.sweep_step;
  w.HeldItem = c.held;
  w.HeroFacing = c.facing;
  w.HeroX = c.hero_x;
  w.HeroY = c.hero_y;
  w.HeroAction = c.hero_action;
  w.RoachSpawnTimer = 30;
  game::UpdateRoaches(bench.g());
  const bool squashed = w.RoachState[0] == 3 && w.RoachStage[0] == 16 && w.RoachDeadTime[0] == 0;
  EXPECT_EQ(squashed, c.squashed) << c.what;
  EXPECT_EQ(w.RoachSpawnTimer, c.squashed ? 0 : 31) << c.what;
  // A roll that squashes ends its flight and frees the hero; a sweep leaves both.
  const bool roll_ended = c.squashed && c.roll_flight != 0;
  EXPECT_EQ(w.RollFlight, roll_ended ? 0 : c.roll_flight) << c.what;
  EXPECT_EQ(w.RollApex, roll_ended ? 0 : 7);
  EXPECT_EQ(w.HeroAction, roll_ended ? 0 : c.hero_action);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Hits,
    testing::Values(
        // what, state, flight, x, base y, offset y, speed, sweep, held, facing, hero x, y,
        // hero action, squashed
        HitCase{"sideways, dropped 51", 2, 1, 320, 249, 51, 9, 0, 0, 0, -100, 30, 10, true},
        HitCase{"sideways, dropped 50", 2, 2, 320, 250, 50, 9, 0, 0, 0, -100, 30, 10, false},
        HitCase{"sideways, emerging", 1, 2, 320, 249, 51, 9, 0, 0, 0, -100, 30, 10, true},
        HitCase{"sideways, already squashed", 3, 1, 320, 249, 51, 9, 0, 0, 0, -100, 30, 10, false},
        HitCase{"sideways, at the box's left edge", 2, 1, 310, 249, 51, 9, 0, 0, 0, -100, 30, 10,
                false},
        HitCase{"sideways, at the box's bottom", 2, 1, 320, 289, 51, 9, 0, 0, 0, -100, 30, 10,
                false},
        HitCase{"down, slow", 2, 3, 320, 300, 0, 4, 0, 0, 0, -100, 30, 10, true},
        HitCase{"up, speed 5", 2, 4, 320, 300, 0, 5, 0, 0, 0, -100, 30, 10, false},
        HitCase{"down, dropped but fast", 2, 3, 320, 249, 51, 5, 0, 0, 0, -100, 30, 10, false},
        HitCase{"broom right", 2, 0, 0, 0, 0, 9, 2, 2, 0, -170, -85, 2, true},
        HitCase{"broom left", 2, 0, 0, 0, 0, 9, 2, 2, 1, 0, -85, 2, true},
        HitCase{"broom up", 2, 0, 0, 0, 0, 9, 2, 2, 3, -100, -25, 2, true},
        HitCase{"broom down", 2, 0, 0, 0, 0, 9, 2, 2, 2, -100, -130, 2, true},
        HitCase{"broom right's box facing left", 2, 0, 0, 0, 0, 9, 2, 2, 1, -170, -85, 2, false},
        HitCase{"broom, first sweep step", 2, 0, 0, 0, 0, 9, 1, 2, 0, -170, -85, 2, false},
        HitCase{"sweep without the broom", 2, 0, 0, 0, 0, 9, 2, 0, 0, -170, -85, 2, false},
        HitCase{"broom right, box edge", 2, 0, 0, 0, 0, 9, 2, 2, 0, -150, -85, 2, false},
        HitCase{"broom right, sweep stopped by a fright", 2, 0, 0, 0, 0, 9, 2, 2, 0, -170, -85, 1,
                false},
        HitCase{"broom right, held after a stopped sweep", 2, 0, 0, 0, 0, 9, 3, 2, 0, -170, -85, 0,
                false}));

TEST(Roaches, SquashedSpinsNineteenVisitsAndComesOutAgainAtTheSixtySecondVisit) {
  BakeryDir dir;
  BakeryBench bench(dir);
  auto& w = bench.g().world;
  OneWalker(w, 300, 300);
  w.RoachState[0] = 3;
  w.RoachStage[0] = 16;
  for (int visit = 1; visit <= 61; ++visit) {
    game::UpdateRoaches(bench.g());
    ASSERT_EQ(w.RoachState[0], 3) << visit;
    ASSERT_EQ(w.RoachDeadTime[0], visit);
    // 40 degrees a visit while it shrinks, for DeadTime 1 to 19.
    const int spins = visit < 20 ? visit : 19;
    ASSERT_EQ(w.RoachSpinAngle, 40 * ((spins - 1) % 9 + 1)) << visit;
  }
  game::UpdateRoaches(bench.g());
  EXPECT_EQ(w.RoachState[0], 1);
  EXPECT_EQ(w.RoachStage[0], 0);
  EXPECT_EQ(w.RoachDeadTime[0], 0);
  EXPECT_EQ(w.RoachX[0], 300);
  EXPECT_EQ(w.RoachY[0], 300);
}

TEST(Roaches, ThreeSquashedRestartTheSwarmFromSlotOne) {
  BakeryDir dir;
  BakeryBench bench(dir);
  auto& w = bench.g().world;
  SetUpSwarm(w);
  w.RoachStartDelay = 71;
  w.RoachTop = 3;
  for (size_t i = 0; i < 3; ++i) {
    w.RoachState[i] = 3;
    w.RoachStage[i] = 16;
    w.RoachDeadTime[i] = 5;
  }
  w.RoachState[3] = 2;
  w.RoachStage[3] = 6;
  game::UpdateRoaches(bench.g());
  EXPECT_EQ(w.RoachTop, 0);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(w.RoachState[i], 0);
    EXPECT_EQ(w.RoachStage[i], 0);
  }
  EXPECT_EQ(w.RoachState[3], 2);
  w.RoachSpawnTimer = 60;
  game::UpdateRoaches(bench.g());
  EXPECT_EQ(w.RoachTop, 1);
  EXPECT_EQ(w.RoachState[1], 1);
  EXPECT_EQ(w.RoachState[0], 0);
}

TEST(Roaches, BackRoomFreezesTheSwarmButTheDelayCounts) {
  BakeryDir dir;
  BakeryBench bench(dir);
  auto& g = bench.g();
  auto& w = g.world;
  OneWalker(w, 300, 300, 2, 2);
  w.CurrentRoom = 1;
  w.RoachTop = 5;
  g.machine.kit().FillRect(1, 9, 240, 230, 559, 458);
  game::UpdateRoaches(g);
  EXPECT_EQ(w.RoachTop, 3);
  EXPECT_EQ(w.RoachStartDelay, 72);
  EXPECT_EQ(w.RoachX[0], 300);
  EXPECT_EQ(w.RoachTurnTimer[0], 0);
  EXPECT_EQ(w.RoachSpawnTimer, 0);
  EXPECT_EQ(g.machine.kit().Pixel(1, 300, 300), 9);
}

TEST(OverrunEnding, StoryBlinkingTitleAndClipsThenTheClosingPictures) {
  for (float sound_off : {0.0f, 1.0f}) {
    BakeryDir dir;
    BakeryBench bench(dir, {"--max-ticks", "1000"});
    auto& g = bench.g();
    g.settings.SoundOff = sound_off;
    g.world.SequenceTickTime = g.machine.Timer();
    EXPECT_THROW(game::RunOverrunEnding(g), platform::Stop);
    const auto trace = bench.Finish();
    std::vector<Shown> want{{"dane/film10.pcx", 0, 0}};
    for (int i = 9; i >= 5; --i)
      want.push_back({"dane/film" + std::to_string(i) + ".pcx", 183, 126});
    for (int i = 11; i <= 22; ++i)
      want.push_back({"dane/film" + std::to_string(i) + ".pcx", 147, 58});
    for (int i = 0; i < 11; ++i) {
      want.push_back({"dane/KONIEC.pcx", 30, 70});
      want.push_back({"dane/KONIEC1.pcx", 30, 70});
    }
    for (const char* s : {"2", "3", "4", "45", "5"}) {
      want.push_back({std::string("dane/KONIEC") + s + ".pcx", 30, 70});
    }
    want.push_back({"dane/reklama.pcx", 0, 0});
    EXPECT_EQ(Pictures(trace), want);
    std::vector<Heard> clips{{"dane/off.wav", 7420, 1}};
    if (sound_off == 0) {
      clips.push_back({"dane/oo.wav", 10000, 1});
      clips.push_back({"dane/koniec.wav", 5410, 1});
    }
    EXPECT_EQ(Clips(trace), clips);
    const auto modes = Only(trace, "mode");
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes.back().Num("w"), 320);
    // 141 frames of two ticks: -20 to 62, ten more blinks of 61 and 62, 64 to 101.
    const int64_t begin = SceneTick(trace, "overrun", "begin");
    EXPECT_EQ(SceneTick(trace, "overrun", "end") - begin, 2 * 141);
    EXPECT_EQ(SceneTick(trace, "closing", "begin"), SceneTick(trace, "overrun", "end"));
  }
}

}  // namespace
}  // namespace game_test
