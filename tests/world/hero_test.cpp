// The hero's moves, his stride's frame files and his footsteps.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game_run.h"
#include "world/hero.h"

namespace game_test {
namespace {

struct MoveCase {
  float room, x, y, facing, phase, request;
  float want_x, want_y, want_facing, want_phase;
};

class Moves : public testing::TestWithParam<MoveCase> {};

TEST_P(Moves, StayWithinTheRoomAndAdvanceTheStride) {
  const MoveCase& c = GetParam();
  RunDir dir;
  Bench bench(dir);
  auto& w = bench.g().world;
  w.CurrentRoom = c.room;
  w.HeroX = c.x;
  w.HeroY = c.y;
  w.HeroFacing = c.facing;
  w.WalkPhase = c.phase;
  w.MoveRequest = c.request;
  w.HeroAction = 1;  // a move during a scene still moves him
  game::MoveHero(bench.g());
  EXPECT_EQ(w.HeroX, c.want_x);
  EXPECT_EQ(w.HeroY, c.want_y);
  EXPECT_EQ(w.HeroFacing, c.want_facing);
  EXPECT_EQ(w.WalkPhase, c.want_phase);
  EXPECT_EQ(w.MoveRequest, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Moves,
    testing::Values(
        // room, x, y, facing, phase, request -> x, y, facing, phase
        MoveCase{0, 85, 0, 1, 2, 1, 85, 0, 0, 4},       // against the wall, turning right
        MoveCase{0, 80, 0, 0, 2, 1, 85, 0, 0, 3},       // cut to the limit
        MoveCase{0, -150, 0, 1, 5, 2, -150, 0, 1, 6},   // marks time at the left wall
        MoveCase{1, -75, 0, 0, 0, 1, -70, 0, 0, 1},
        MoveCase{1, -280, 0, 1, 9, 2, -280, 0, 1, 10},
        MoveCase{1, -270, 0, 1, 1, 2, -280, 0, 1, 2},
        MoveCase{0, 0, 25, 2, 1, 3, 0, 30, 2, 2},
        MoveCase{1, -100, 15, 2, 1, 3, -100, 20, 2, 2},
        MoveCase{1, -100, 20, 3, 7, 3, -100, 20, 2, 4},
        MoveCase{0, 0, -120, 3, 3, 4, 0, -120, 3, 4},
        MoveCase{1, -100, -115, 3, 3, 4, -100, -120, 3, 4},
        MoveCase{0, 0, 0, 2, 3, 0, 0, 0, 2, 3}));  // no request

std::vector<std::string> Loads(const std::vector<Event>& trace) {
  std::vector<std::string> names;
  for (const auto& e : Only(trace, "load")) names.push_back(e.Str("name"));
  return names;
}

struct Carry {
  const char* what;
  float held, cake;
  int column;  // -1: nothing loaded
};

TEST(AnimateHero, LoadsEachFacingsStrideFilesAtPhases4And9) {
  const char* first[4][4] = {
      {"kuchasz1", "kuchas12", "kuchas43", "kuchas35"}, {"kuchasz3", "kuchas14", "kuchas45", "kuchas37"},
      {"kuchasz4", "kuchas16", "kuchas47", "kuchas39"}, {"kuchasz7", "kuchas18", "kuchas49", "kuchas41"}};
  const char* second[4][4] = {
      {"kuchasz", "kuchas11", "kuchas42", "kuchas34"}, {"kuchasz2", "kuchas13", "kuchas44", "kuchas36"},
      {"kuchasz5", "kuchas15", "kuchas46", "kuchas38"}, {"kuchasz6", "kuchas17", "kuchas48", "kuchas40"}};
  const Carry carries[] = {{"nothing", 0, 0, 0}, {"broom", 2, 0, 1}, {"cake", 10, 2, 2},
                           {"cake thrown", 0, 11, 3}, {"taking the broom", 1, 0, -1}};
  auto file = [](const char* stem) { return "dane/" + std::string(stem) + ".ani"; };
  for (int facing = 0; facing < 4; ++facing) {
    for (const Carry& carry : carries) {
      for (float phase : {4.0f, 9.0f}) {
        RunDir dir;
        Bench bench(dir);
        auto& w = bench.g().world;
        w.HeroFacing = static_cast<float>(facing);
        w.HeldItem = carry.held;
        w.CakeState = carry.cake;
        w.WalkPhase = phase;
        game::AnimateHero(bench.g());
        EXPECT_EQ(w.WalkPhase, phase);
        std::vector<std::string> want;
        const auto& table = phase == 4 ? first : second;
        // With the thrown cake and empty hands both files load; the cake's wins.
        if (carry.column == 3) want.push_back(file(table[facing][0]));
        if (carry.column >= 0) want.push_back(file(table[facing][carry.column]));
        EXPECT_EQ(Loads(bench.Finish()), want)
            << "facing " << facing << ", " << carry.what << ", phase " << phase;
      }
    }
  }
}

TEST(AnimateHero, StrideRunsTenPhasesAndStartsAgainStanding) {
  RunDir dir;
  Bench bench(dir);
  auto& w = bench.g().world;
  for (float phase = 1; phase <= 9; ++phase) {
    w.WalkPhase = phase;
    game::AnimateHero(bench.g());
    EXPECT_EQ(w.WalkPhase, phase);
  }
  w.WalkPhase = 10;
  game::AnimateHero(bench.g());
  EXPECT_EQ(w.WalkPhase, 0);
  game::AnimateHero(bench.g());
  EXPECT_EQ(w.WalkPhase, 1);
  // While startled or acting he is left to the scene: nothing changes.
  for (float action : {1.0f, 2.0f}) {
    w.HeroAction = action;
    w.WalkPhase = 0;
    game::AnimateHero(bench.g());
    EXPECT_EQ(w.WalkPhase, 0);
  }
}

struct StepCase {
  float music, sound_off;
  std::vector<std::string> clips;
};

TEST(AnimateHero, FootstepsOnlyWithMusicOffAndSoundOn) {
  const StepCase cases[] = {{20, 0, {"dane/krok1.wav", "dane/krok2.wav", "dane/krok1.wav"}},
                            {0, 0, {}},
                            {20, 1, {}},
                            {0, 1, {}}};
  for (const StepCase& c : cases) {
    RunDir dir;
    Bench bench(dir);
    auto& g = bench.g();
    g.settings.MusicSetting = c.music;
    g.settings.SoundOff = c.sound_off;
    // One full stride, then a hero standing at phase 1 for three steps.
    for (float phase = 1; phase <= 10; ++phase) {
      g.world.WalkPhase = phase;
      game::AnimateHero(g);
    }
    for (int i = 0; i < 3; ++i) game::AnimateHero(g);
    std::vector<std::string> clips;
    for (const auto& e : Only(bench.Finish(), "clip")) {
      EXPECT_EQ(e.Num("rate"), 18000);
      clips.push_back(e.Str("name"));
    }
    EXPECT_EQ(clips, c.clips) << "music " << c.music << ", sound off " << c.sound_off;
  }
}

TEST(Walk, RightArrowHeldWalksAStrideWithItsFilesAndSteps) {
  RunDir dir;  // music off, sound on
  const RunResult r = RunProgram(dir, "200 press Enter\n203 down Right\n240 up Right\n"
                                      "300 press Esc\n310 press x\n320 press x\n",
                                 {"--trace-state", "--no-mouse"});
  std::vector<std::string> loads;
  for (const auto& e : Only(r.trace, "load")) {
    if (e.tick > 200) loads.push_back(e.Str("name"));
  }
  ASSERT_GE(loads.size(), 2u);
  EXPECT_EQ(loads[0], "dane/kuchasz1.ani");
  EXPECT_EQ(loads[1], "dane/kuchasz.ani");
  float last_x = -100;
  for (const auto& e : Only(r.trace, "step")) {
    EXPECT_LE(e.Num("HeroX") - last_x, 10.0);  // at most one move per step
    last_x = static_cast<float>(e.Num("HeroX"));
  }
  EXPECT_GT(last_x, -100);
  size_t steps = 0;
  for (const auto& e : Only(r.trace, "clip")) {
    if (e.tick > 200 && e.Str("name").find("krok") != std::string::npos) ++steps;
  }
  EXPECT_GE(steps, 2u);
}

}  // namespace
}  // namespace game_test
