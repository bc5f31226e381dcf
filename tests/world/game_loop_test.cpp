// The main loop: the step gate, the music, the state trace and the way out with Esc.
#include <gtest/gtest.h>

#include "game/state_fields.h"
#include "game_run.h"

namespace game_test {
namespace {

// Enter on the advertisement starts the game at tick 200.
constexpr const char* kStart = "200 press Enter\n";

TEST(GameLoop, OneStepEverySecondTickAlsoAcrossMidnight) {
  RunDir dir("0\r\n0\r\n0\r\n10\r\n");
  // Midnight comes about 364 ticks after the start.
  const RunResult r = RunProgram(dir, std::string(kStart) + "600 press Esc\n610 press x\n620 press x\n",
                                 {"--start-time", "86380"});
  const auto steps = Only(r.trace, "step");
  ASSERT_GT(steps.size(), 150u);
  EXPECT_EQ(steps.front().tick, 200u);
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].Num("n"), static_cast<double>(i + 1));
    if (i > 0) {
      EXPECT_EQ(steps[i].tick - steps[i - 1].tick, 2u) << "step " << i + 1;
    }
  }
  // The bakery's music every 44 ticks (2.4 s) through midnight, in turn.
  std::vector<std::pair<uint64_t, std::string>> music;
  for (const auto& e : Only(r.trace, "clip")) {
    if (e.tick >= 200 && e.Str("name").find("muz") != std::string::npos) {
      EXPECT_EQ(e.Num("rate"), 5410);
      music.emplace_back(e.tick, e.Str("name"));
    }
  }
  ASSERT_GE(music.size(), 8u);
  for (size_t i = 1; i < music.size(); ++i) {
    EXPECT_EQ(music[i].first - music[i - 1].first, 44u);
    EXPECT_NE(music[i].second, music[i - 1].second);
  }
  EXPECT_EQ(r.why, "closing done");
}

TEST(GameLoop, MusicGoesOnFromWhereTheMenuLeftIt) {
  RunDir dir("0\r\n0\r\n1\r\n10\r\n");
  // The menu plays muz8 at 200; the game, started at 220, keeps its timer and turn.
  const RunResult r = RunProgram(dir, "200 press Down\n210 press Up\n220 press Enter\n"
                                      "300 press Esc\n310 press x\n320 press x\n");
  std::vector<std::pair<uint64_t, std::string>> music;
  for (const auto& e : Only(r.trace, "clip")) {
    if (e.Str("name").find("muz") != std::string::npos) music.emplace_back(e.tick, e.Str("name"));
  }
  const std::vector<std::pair<uint64_t, std::string>> expected{
      {200, "dane/muz8.wav"}, {244, "dane/muz2.wav"}, {288, "dane/muz1.wav"}};
  EXPECT_EQ(music, expected);
}

TEST(GameLoop, NoMusicWithMusicOff) {
  RunDir dir("20\r\n0\r\n1\r\n10\r\n");
  const RunResult r = RunProgram(dir, std::string(kStart) + "400 press Esc\n410 press x\n420 press x\n");
  for (const auto& e : Only(r.trace, "clip")) {
    EXPECT_EQ(e.Str("name").find("muz"), std::string::npos) << e.json;
  }
}

TEST(GameLoop, EscEndsThroughTheClosingPicturesEachNeedingANewPress) {
  RunDir dir;
  // The Space queued with Esc is already waiting when the first picture appears.
  const RunResult r = RunProgram(
      dir, std::string(kStart) + "300 press Esc\n300 press Space\n310 press x\n320 press x\n");
  EXPECT_EQ(SceneTick(r.trace, "game", "end"), 300);
  EXPECT_EQ(SceneTick(r.trace, "closing", "begin"), 300);
  EXPECT_EQ(SceneTick(r.trace, "closing", "end"), 320);
  std::vector<std::string> pictures;
  for (const auto& e : Only(r.trace, "pcx")) {
    if (e.tick >= 300) pictures.push_back(e.Str("name"));
  }
  EXPECT_EQ(pictures, (std::vector<std::string>{"dane/reklama.pcx", "dane/reklama2.pcx"}));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.why, "closing done");
}

TEST(GameLoop, StateTraceNamesEveryFieldAsItStandsBeforeTheStep) {
  RunDir dir;
  const RunResult r =
      RunProgram(dir, std::string(kStart) + "204 press Right\n300 press Esc\n310 press x\n320 press x\n",
                 {"--trace-state", "--no-mouse"});
  const auto steps = Only(r.trace, "step");
  ASSERT_GT(steps.size(), 4u);
  // Set-up values before the first step.
  EXPECT_EQ(steps[0].Num("HeroX"), -100);
  EXPECT_EQ(steps[0].Num("CustomerClock"), -400);
  EXPECT_EQ(steps[0].Num("MusicArmed"), 1);
  EXPECT_EQ(steps[0].Num("PageToggle"), 0);
  EXPECT_EQ(steps[0].Arr("RoachX"), (std::vector<double>{500, 420, 420, 420, 420, 420, 420, 420,
                                                         420, 420, 420}));
  EXPECT_TRUE(steps[0].Has("BackCheese.Progress"));
  EXPECT_TRUE(steps[0].Has("RollStripRect"));
  // Right pressed at 204 is read by the pass and applied at the step of tick 204,
  // so the dump before the next step shows the move.
  EXPECT_EQ(steps[2].Num("HeroX"), -100);
  EXPECT_EQ(steps[3].Num("HeroX"), -90);
  EXPECT_EQ(steps[1].Num("PageToggle"), 1);
  EXPECT_EQ(steps[2].Num("PageToggle"), 0);
}

TEST(StateFields, CoverEveryByteOfTheRecord) {
  game::WorldState w;
  size_t bytes = 0;
  size_t fields = 0;
  game::ForEachWorldField(w, [&](const std::string&, auto& field) {
    bytes += sizeof(field);
    ++fields;
  });
  // Only padding may be left over; a forgotten float field would show.
  EXPECT_LE(bytes, sizeof(game::WorldState));
  EXPECT_LT(sizeof(game::WorldState) - bytes, sizeof(float));
  EXPECT_EQ(game::WorldStateFields(w).size(), fields);
}

}  // namespace
}  // namespace game_test
