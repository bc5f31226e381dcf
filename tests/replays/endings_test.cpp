// Every replay script plays, through the intro, the advertisement and the menu, to its
// own end: the scenes it passes through, in order, and how the program ends.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "replay_run.h"

namespace replay_test {
namespace {

struct Ending {
  const char* script;
  std::vector<std::string> scenes;  // every scene begun, in order
  const char* why;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.script; }

class EndingTest : public testing::TestWithParam<Ending> {};

TEST_P(EndingTest, PassesItsScenesAndEndsAtTheLastKey) {
  const Ending& ending = GetParam();
  RunDir dir;
  const Replay replay = Play(dir, ending.script);
  ASSERT_FALSE(replay.events.empty());

  std::vector<std::string> begun;
  std::map<std::string, int> open;
  for (const auto& e : Only(replay.events, "scene")) {
    if (e.Str("phase") == "begin") {
      begun.push_back(e.Str("name"));
      ++open[e.Str("name")];
    } else {
      --open[e.Str("name")];
    }
  }
  EXPECT_EQ(begun, ending.scenes);
  for (const auto& [name, count] : open) EXPECT_EQ(count, 0) << name << " did not end";

  // The program ends with the last key of the script: each closing picture took one.
  const Event& end = replay.events.back();
  EXPECT_EQ(end.ev, "end");
  EXPECT_EQ(end.Str("why"), ending.why);
  EXPECT_EQ(end.Num("status"), 0);
  EXPECT_EQ(replay.status, 0);
  EXPECT_EQ(end.tick, LastScriptTick(ending.script));
}

TEST_P(EndingTest, ClosingShowsBothPicturesUntilAKeyEach) {
  const Ending& ending = GetParam();
  RunDir dir;
  const Replay replay = Play(dir, ending.script);
  const auto closing = Inside(replay.events, "closing");
  if (std::string(ending.why) == "menu quit") {
    EXPECT_EQ(SceneTick(replay.events, "closing", "begin"), -1);
    return;
  }
  EXPECT_EQ(Pictures(closing), (std::vector<std::string>{"reklama.pcx", "reklama2.pcx"}));
  // The second picture comes with a key of its own, not with one left from the game.
  const auto pictures = Only(closing, "pcx");
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_GT(pictures[1].tick, pictures[0].tick);
  EXPECT_GT(SceneTick(replay.events, "closing", "end"), pictures[1].tick);
}

std::vector<std::string> Start(std::vector<std::string> more) {
  std::vector<std::string> out = {"intro", "advertisement", "menu"};
  out.insert(out.end(), more.begin(), more.end());
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, EndingTest,
    testing::Values(
        Ending{"win.txt",
               Start({"game", "oven", "first-visit", "startle", "passage-in", "key", "door",
                      "closing"}),
               "closing done"},
        Ending{"tour.txt",
               Start({"game", "oven", "first-visit", "startle", "passage-in", "passage-out",
                      "return", "oven", "closing"}),
               "closing done"},
        Ending{"cheese.txt",
               Start({"game", "oven", "first-visit", "startle", "passage-in", "startle",
                      "final-film", "closing"}),
               "closing done"},
        Ending{"overrun.txt", Start({"game", "startle", "overrun", "closing"}), "closing done"},
        Ending{"esc.txt", Start({"game", "closing"}), "closing done"},
        Ending{"menu_quit.txt", Start({"settings-menu", "instructions"}), "menu quit"},
        Ending{"settings.txt", Start({"settings-menu", "settings-menu"}), "menu quit"},
        Ending{"instructions.txt", Start({"instructions", "instructions"}), "menu quit"},
        Ending{"customer.txt",
               Start({"game", "oven", "first-visit", "startle", "startle", "oven", "startle",
                      "startle", "closing"}),
               "closing done"},
        Ending{"empty_basket.txt", Start({"settings-menu", "game", "startle", "oven", "closing"}),
               "closing done"},
        Ending{"cake.txt",
               Start({"game", "first-visit", "startle", "passage-in", "passage-out", "closing"}),
               "closing done"},
        Ending{"midnight.txt", Start({"game", "oven", "closing"}), "closing done"},
        Ending{
            "stun.txt",
            Start({"game", "oven", "first-visit", "startle", "passage-in", "startle", "closing"}),
            "closing done"},
        Ending{"volume.txt", Start({"game", "closing"}), "closing done"},
        Ending{"broom.txt", Start({"game", "closing"}), "closing done"}),
    [](const testing::TestParamInfo<Ending>& info) {
      std::string name = info.param.script;
      name = name.substr(0, name.find('.'));
      std::erase(name, '_');
      return name;
    });

}  // namespace
}  // namespace replay_test
