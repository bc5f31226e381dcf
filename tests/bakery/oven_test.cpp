// The roll strip, the oven's flicker and the two oven sequences.
#include <gtest/gtest.h>

#include "bakery/bakery.h"
#include "bakery_bench.h"
#include "game/game.h"
#include "platform/kit/kit.h"

namespace game_test {
namespace {

struct StripCase {
  float used, held, room;
  int icons;
  const char* basket;  // nullptr: the basket is not touched
};

TEST(RollStrip, RedrawShowsTheRollsLeftOnTheBareStripAndTheBasketWhenFullOrEmpty) {
  const StripCase cases[] = {{0, 0, 0, 6, "dane/BULKI1.pcx"},  {22, 0, 0, 5, nullptr},
                             {110, 0, 0, 1, nullptr},          {132, 0, 0, 0, "dane/BULKI.pcx"},
                             {0, 10, 0, 0, "dane/BULKI1.pcx"}, {132, 0, 1, 0, nullptr}};
  for (const StripCase& c : cases) {
    BakeryDir dir;
    BakeryBench bench(dir);
    auto& g = bench.g();
    auto& kit = g.machine.kit();
    auto& w = g.world;
    w.RollsUsed = c.used;
    w.HeldItem = c.held;
    w.CurrentRoom = c.room;
    kit.FillRect(1, 9, 0, 0, 170, 30);  // icons of the step before
    w.RollStripDirty = 1;
    game::RedrawRollStrip(g);
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(kit.Pixel(1, 5 + 24 * k, 5), k < c.icons ? kRollColour : 0)
          << "used " << c.used << ", held " << c.held << ", icon " << k;
    }
    EXPECT_EQ(kit.Pixel(1, 150, 25), 0);
    EXPECT_EQ(w.RollStripDirty, 0);
    EXPECT_EQ(w.HighlightLevel, 4);
    std::vector<Shown> want;
    if (c.basket != nullptr) want.push_back({c.basket, 402, 0});
    EXPECT_EQ(Pictures(bench.Finish()), want) << "used " << c.used;
  }
}

TEST(RollStrip, CleanStripIsLeftAlone) {
  BakeryDir dir;
  BakeryBench bench(dir);
  auto& g = bench.g();
  g.machine.kit().FillRect(1, 9, 0, 0, 170, 30);
  g.world.HighlightLevel = 7;
  game::RedrawRollStrip(g);
  EXPECT_EQ(g.machine.kit().Pixel(1, 5, 5), 9);
  EXPECT_EQ(g.world.HighlightLevel, 7);
}

TEST(OvenFlicker, TwoPicturesInTurnInTheBakeryOnly) {
  BakeryDir dir;
  BakeryBench bench(dir);
  auto& g = bench.g();
  auto& kit = g.machine.kit();
  auto& w = g.world;
  kit.FillRect(1, 50, 0, 0, 95, 58);
  w.OvenRectA = static_cast<int16_t>(kit.SaveRect(0, 0, 95, 58));
  kit.FillRect(1, 51, 0, 0, 95, 58);
  w.OvenRectB = static_cast<int16_t>(kit.SaveRect(0, 0, 95, 58));
  const int want_colour[] = {50, 51, 50, 51};
  const float want_phase[] = {1, 0, 1, 0};
  for (int i = 0; i < 4; ++i) {
    game::StepOvenFlicker(g);
    EXPECT_EQ(kit.Pixel(1, 295 + 95, 171 + 58), want_colour[i]) << i;
    EXPECT_EQ(w.OvenFlickerPhase, want_phase[i]) << i;
  }
  w.CurrentRoom = 1;
  kit.FillRect(1, 0, 295, 171, 390, 229);
  game::StepOvenFlicker(g);
  EXPECT_EQ(kit.Pixel(1, 295, 171), 0);
  EXPECT_EQ(w.OvenFlickerPhase, 0);
}

// Frames of a sequence, from its scene marks: every frame waits for the 0.2 s gate,
// four ticks, when the gate was just passed before it starts.
int64_t FramesBetweenMarks(const std::vector<Event>& trace, size_t nth) {
  const int64_t begin = SceneTick(trace, "oven", "begin", nth);
  const int64_t end = SceneTick(trace, "oven", "end", nth);
  EXPECT_GE(begin, 0);
  EXPECT_EQ((end - begin) % 4, 0);
  return (end - begin) / 4;
}

TEST(OvenSequence, EmptyHandedFifteenFramesDinFourTimesFasterAndShorterStripFull) {
  for (float passage : {1.0f, 0.0f}) {
    BakeryDir dir;
    BakeryBench bench(dir);
    auto& g = bench.g();
    auto& kit = g.machine.kit();
    auto& w = g.world;
    w.PassageOpen = passage;
    w.RollsUsed = 44;
    w.BakeRequest = 1;
    w.SequenceTickTime = g.machine.Timer();
    game::RunOvenSequence(g);
    EXPECT_EQ(w.BakeRequest, 0);
    EXPECT_EQ(w.RollsUsed, 0);
    EXPECT_EQ(w.RollStripDirty, 1);
    EXPECT_EQ(w.SequenceFrame, 15);
    EXPECT_EQ(kit.draw_page(), 0);
    EXPECT_EQ(kit.shown_page(), 0);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(kit.Pixel(0, 5 + 24 * k, 5), kRollColour);
    const auto trace = bench.Finish();
    const std::string stem = passage == 1 ? "dane/NEW" : "dane/NEWb";
    std::vector<Shown> want;
    const int numbers[] = {1, 0, 2, 3, 4, 6, 5, 7, 5, 4, 3, 2, 0, 1};
    for (int i = 0; i < 14; ++i) {
      const bool low = numbers[i] <= 1;
      want.push_back({stem + std::to_string(numbers[i]) + ".pcx", low ? 243 : 242,
                      numbers[i] == 1 ? 146 : (numbers[i] == 0 ? 151 : 143)});
    }
    want.push_back({"dane/BULKI1.pcx", 402, 0});
    EXPECT_EQ(Pictures(trace), want) << "PassageOpen " << passage;
    EXPECT_EQ(Clips(trace), (std::vector<Heard>{{"dane/off.wav", 11000, 1},
                                                {"dane/din.wav", 8000, 10},
                                                {"dane/din.wav", 9000, 9},
                                                {"dane/din.wav", 10000, 8},
                                                {"dane/din.wav", 11000, 7}}));
    EXPECT_EQ(FramesBetweenMarks(trace, 0), 15);
  }
}

TEST(OvenSequence, FirstBroomSequenceRepeatsTheSweepPairLaterOnesSkipIt) {
  BakeryDir dir;
  BakeryBench bench(dir);
  auto& g = bench.g();
  auto& w = g.world;
  w.HeldItem = 2;
  for (int run = 0; run < 2; ++run) {
    w.BakeRequest = 1;
    w.SequenceTickTime = g.machine.Timer();
    game::RunOvenSequence(g);
    EXPECT_EQ(w.SequenceFrame, 16);
    EXPECT_EQ(w.SweepRepeats, 5);
  }
  const auto trace = bench.Finish();
  std::vector<int> first{1, 2, 3, 4, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6, 7, 8, 7, 4, 3, 2, 1};
  std::vector<int> later{1, 2, 3, 4, 7, 8, 7, 4, 3, 2, 1};
  std::vector<Shown> want;
  for (const auto* run : {&first, &later}) {
    for (int d : *run) want.push_back({"dane/d" + std::to_string(d) + ".pcx", 287, 171});
    want.push_back({"dane/BULKI1.pcx", 402, 0});
  }
  EXPECT_EQ(Pictures(trace), want);
  EXPECT_EQ(FramesBetweenMarks(trace, 0), 26);
  EXPECT_EQ(FramesBetweenMarks(trace, 1), 16);
  const Heard off{"dane/off.wav", 11000, 1};
  const Heard kszyk{"dane/kszyk.wav", 18000, 1};
  EXPECT_EQ(Clips(trace), (std::vector<Heard>{off, kszyk, off, kszyk}));
}

TEST(OvenSequence, RequestWithTheCakeIsDroppedAndNoRequestDoesNothing) {
  BakeryDir dir;
  BakeryBench bench(dir);
  auto& g = bench.g();
  auto& w = g.world;
  game::RunOvenSequence(g);
  w.HeldItem = 10;
  w.RollsUsed = 22;
  w.BakeRequest = 1;
  game::RunOvenSequence(g);
  EXPECT_EQ(w.BakeRequest, 0);
  EXPECT_EQ(w.RollsUsed, 22);
  const auto trace = bench.Finish();
  EXPECT_TRUE(Only(trace, "scene").empty());
  EXPECT_TRUE(Only(trace, "pcx").empty());
  EXPECT_TRUE(Only(trace, "clip").empty());
}

}  // namespace
}  // namespace game_test
