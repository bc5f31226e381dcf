// The customer clock, the short visits and the first-visit story.
#include <gtest/gtest.h>

#include <map>

#include "bakery/bakery.h"
#include "bakery_bench.h"
#include "game/game.h"
#include "platform/kit/kit.h"

namespace game_test {
namespace {

// What each step of the clock showed and played, by the clock value after the clock
// block (the value the visit block sees).
struct Timeline {
  std::map<int, std::vector<std::string>> seen;
};

void Step(BakeryBench& bench, Timeline& t, size_t& events_before) {
  auto& g = bench.g();
  game::StepCustomerClock(g);
  const int clock = static_cast<int>(g.world.CustomerClock);
  game::StepCustomerVisit(g);
  const auto trace = bench.Peek();
  for (size_t i = events_before; i < trace.size(); ++i) {
    const auto& e = trace[i];
    if (e.ev == "pcx") {
      t.seen[clock].push_back(e.Str("name") + " " + std::to_string(static_cast<int>(e.Num("x"))) +
                              "," + std::to_string(static_cast<int>(e.Num("y"))));
    }
    if (e.ev == "clip") {
      t.seen[clock].push_back(e.Str("name") + " " +
                              std::to_string(static_cast<int>(e.Num("rate"))));
    }
  }
  events_before = trace.size();
}

TEST(Customers, ShortVisitPicturesAndClipsAtTheirClockValuesThenTheClockRestarts) {
  for (float sound_off : {0.0f, 1.0f}) {
    BakeryDir dir;
    BakeryBench bench(dir);
    auto& g = bench.g();
    auto& w = g.world;
    g.settings.SoundOff = sound_off;
    w.MusicArmed = 1;
    w.CustomerClock = 20;
    w.RoachState[2] = 2;  // a cockroach walks while the customer is there
    Timeline t;
    size_t events = 0;
    while (w.CustomerClock >= 0) Step(bench, t, events);
    const std::string sound = sound_off == 0 ? "" : "-";
    std::map<int, std::vector<std::string>> want{
        {25, {"dane/klijet.pcx 586,146"}},
        {26, {"dane/klijet.pcx 586,146"}},
        {30, {"dane/off.wav 7200", "dane/klijet2.pcx 600,217"}},
        {31, {"dane/klijet2.pcx 600,217"}},
        {35, {"dane/klijet3.pcx 600,200"}},
        {36, {"dane/klijet3.pcx 600,200"}},
        {40, {"dane/klijet.pcx 586,146"}},
        {41, {"dane/klijet.pcx 586,146"}},
        {46, {"dane/klijet1.pcx 586,146"}},
        {47, {"dane/klijet1.pcx 586,146"}}};
    if (sound_off == 0) {
      want[35].push_back("dane/kszyk1.wav 11000");
      want[46].push_back("dane/puk.wav 11000");
    }
    EXPECT_EQ(t.seen, want) << "SoundOff " << sound_off;
    EXPECT_EQ(w.CustomerClock, -500);
    EXPECT_EQ(w.ShortVisit, 0);
    EXPECT_EQ(w.MusicArmed, 0);
    EXPECT_EQ(w.PassageOpen, 0);
    // The music is armed again ten steps later.
    for (int i = 0; i < 9; ++i) game::StepCustomerClock(g);
    EXPECT_EQ(w.MusicArmed, 0);
    game::StepCustomerClock(g);
    EXPECT_EQ(w.CustomerClock, -490);
    EXPECT_EQ(w.MusicArmed, 1);
  }
}

TEST(Customers, TheBackRoomHoldsTheClockAndBreaksAVisitOff) {
  BakeryDir dir;
  BakeryBench bench(dir);
  auto& w = bench.g().world;
  w.CustomerClock = 33;
  w.ShortVisit = 1;
  w.CurrentRoom = 1;
  game::StepCustomerClock(bench.g());
  game::StepCustomerVisit(bench.g());
  EXPECT_EQ(w.CustomerClock, -479);
  game::StepCustomerClock(bench.g());
  EXPECT_EQ(w.CustomerClock, -479);
  EXPECT_TRUE(Only(bench.Finish(), "pcx").empty());
}

struct StoryCase {
  const char* what;
  std::array<float, 4> roach_states;  // at clock 30..35; slot 0 walks at 31 only if set
  bool walker_at_31;
  float passage_open;
  bool story;
};

TEST(Customers, FirstVisitBecomesTheStoryOnlyWithSlotsZeroToTwoStillAndThePassageShut) {
  const StoryCase cases[] = {
      {"floor clear", {0, 3, 0, 0}, false, 0, true},
      {"slot 3 walking alone", {0, 0, 0, 2}, false, 0, true},
      {"slot 1 walking", {0, 2, 0, 0}, false, 0, false},
      {"walking at 31, squashed at 32", {0, 0, 0, 0}, true, 0, false},
      {"passage already open", {0, 0, 0, 0}, false, 1, false},
  };
  for (const StoryCase& c : cases) {
    BakeryDir dir;
    BakeryBench bench(dir);
    auto& g = bench.g();
    auto& w = g.world;
    w.PassageOpen = c.passage_open;
    for (size_t i = 0; i < 4; ++i) w.RoachState[i] = c.roach_states[i];
    w.CustomerClock = 29;
    for (int step = 0; step < 6; ++step) {
      if (c.walker_at_31) w.RoachState[0] = w.CustomerClock == 30 ? 2 : 3;  // clock 31 next
      game::StepCustomerClock(g);
      game::StepCustomerVisit(g);
    }
    EXPECT_EQ(w.PassageOpen, c.story ? 1 : c.passage_open) << c.what;
    EXPECT_EQ(w.CustomerClock, c.story ? -480 : 35) << c.what;
    EXPECT_EQ(w.ShortVisit, c.story ? 0 : 1) << c.what;
    EXPECT_EQ(SceneTick(bench.Finish(), "first-visit", "begin") >= 0, c.story) << c.what;
  }
}

TEST(Customers, StoryFramesThenTheOpenBakeryOnBothPagesAsTheHeroLeftIt) {
  for (float held : {0.0f, 2.0f}) {
    BakeryDir dir;
    BakeryBench bench(dir);
    auto& g = bench.g();
    auto& kit = g.machine.kit();
    auto& w = g.world;
    w.HeldItem = held;
    w.RollsUsed = 88;  // two rolls left
    w.CustomerClock = 34;
    w.SequenceTickTime = g.machine.Timer();
    game::StepCustomerClock(g);
    game::StepCustomerVisit(g);
    for (int page : {0, 1}) {
      EXPECT_EQ(kit.Pixel(page, 0, 0), PictureColour("dane/tlo.pcx"));
      for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(kit.Pixel(page, 5 + 24 * k, 5), k < 2 ? kRollColour : 0)
            << "page " << page << " icon " << k;
      }
    }
    EXPECT_EQ(kit.draw_page(), 1);
    EXPECT_EQ(kit.width(), 640);
    const auto trace = bench.Finish();
    const char* corner = held == 0 ? "dane/miotla1.pcx" : "dane/miotla.pcx";
    EXPECT_EQ(Pictures(trace), (std::vector<Shown>{{"dane/film1.pcx", 0, 0},
                                                   {"dane/film4.pcx", 0, 0},
                                                   {"dane/film3.pcx", 150, 0},
                                                   {"dane/film2.pcx", 150, 0},
                                                   {"dane/tlo.pcx", 0, 0},
                                                   {corner, 176, 368},
                                                   {"dane/tlo.pcx", 0, 0},
                                                   {corner, 176, 368}}));
    // Frame 1 at once after the gate, 41 frames in all, two ticks each.
    const auto pictures = Only(trace, "pcx");
    const int64_t begin = SceneTick(trace, "first-visit", "begin");
    EXPECT_EQ(static_cast<int64_t>(pictures[0].tick) - begin, 2);
    EXPECT_EQ(pictures[1].tick - pictures[0].tick, 2u * 19);
    EXPECT_EQ(pictures[2].tick - pictures[1].tick, 2u * 10);
    EXPECT_EQ(pictures[3].tick - pictures[2].tick, 2u * 2);
    EXPECT_EQ(SceneTick(trace, "first-visit", "end") - begin, 2 * 41);
    std::vector<double> widths;
    for (const auto& e : Only(trace, "mode")) widths.push_back(e.Num("w"));
    EXPECT_EQ(std::vector<double>(widths.end() - 2, widths.end()), (std::vector<double>{320, 640}));
  }
}

}  // namespace
}  // namespace game_test
