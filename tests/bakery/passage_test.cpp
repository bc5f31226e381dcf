// The walks through the passage and the pictures of the first return.
#include <gtest/gtest.h>

#include <algorithm>

#include "bakery/bakery.h"
#include "bakery_bench.h"
#include "game/game.h"
#include "platform/kit/kit.h"

namespace game_test {
namespace {

// Walk steps between a walk's scene marks: each waits for the 0.1 s gate, two
// ticks, when the gate was just passed before the walk starts.
int64_t WalkSteps(const std::vector<Event>& trace, const char* scene) {
  const int64_t begin = SceneTick(trace, scene, "begin");
  const int64_t end = SceneTick(trace, scene, "end");
  EXPECT_GE(begin, 0) << scene;
  EXPECT_EQ((end - begin) % 2, 0);
  return (end - begin) / 2;
}

void AtThePassage(game::WorldState& w) {
  w.CurrentRoom = 0;
  w.HeroX = -150;
  w.HeroY = -115;
  w.HeroFacing = 1;
  w.WalkPhase = 5;
  w.PassageOpen = 1;
}

TEST(WalkIntoBackRoom, FiveStepsThenTheBackRoomOnBothPages) {
  BakeryDir dir;
  BakeryBench bench(dir);
  auto& g = bench.g();
  auto& kit = g.machine.kit();
  auto& w = g.world;
  AtThePassage(w);
  w.FrontMouseStep = 7;
  w.BackMouseStep = 8;
  w.BackMouseReturning = 1;
  w.DanglerY = 120;
  w.DanglerWait = 3;
  w.DanglerMotion = 0;
  w.RollsUsed = 110;
  w.PassageWalkTickTime = g.machine.Timer();
  game::WalkIntoBackRoom(g);
  EXPECT_EQ(w.CurrentRoom, 1);
  EXPECT_EQ(w.HeroX, -65);
  EXPECT_EQ(w.HeroY, -115);
  EXPECT_EQ(w.FrontMouseStep, 0);
  EXPECT_EQ(w.BackMouseStep, 0);
  EXPECT_EQ(w.BackMouseReturning, 0);
  EXPECT_EQ(w.DanglerY, -40);
  EXPECT_EQ(w.DanglerWait, 0);
  EXPECT_EQ(w.DanglerMotion, 2);
  EXPECT_EQ(w.PageToggle, 1);  // five flips from 0
  for (int page : {0, 1}) {
    EXPECT_EQ(kit.Pixel(page, 0, 0), PictureColour("dane/tlo1.pcx"));
    EXPECT_EQ(kit.Pixel(page, 5, 5), kRollColour);
    EXPECT_EQ(kit.Pixel(page, 29, 5), 0);
  }
  // The back room's floor and roll strip are stored again from its picture.
  kit.FillRect(1, 9, 0, 0, 639, 479);
  kit.RestoreRect(1, 0, 0, w.RollStripRect);
  EXPECT_EQ(kit.Pixel(kit.draw_page(), 0, 0), PictureColour("dane/tlo1.pcx"));
  kit.RestoreRect(1, 97, 180, w.FloorRect);
  EXPECT_EQ(kit.Pixel(kit.draw_page(), 97, 180), 0);
  EXPECT_EQ(kit.Pixel(kit.draw_page(), 410, 347), 0);
  EXPECT_EQ(kit.Pixel(kit.draw_page(), 411, 347), 9);
  const auto trace = bench.Finish();
  EXPECT_EQ(WalkSteps(trace, "passage-in"), 5);
  EXPECT_EQ(PictureNames(trace), (std::vector<std::string>{"dane/tlo1.pcx", "dane/tlo1.pcx"}));
}

TEST(WalkIntoBackRoom, NeedsTheOpenPassageFacingItAndAStepSinceTurning) {
  struct Case {
    const char* what;
    void (*change)(game::WorldState&);
  };
  const Case cases[] = {
      {"passage blocked", [](game::WorldState& w) { w.PassageOpen = 0; }},
      {"just turned", [](game::WorldState& w) { w.WalkPhase = 4; }},
      {"facing up", [](game::WorldState& w) { w.HeroFacing = 3; }},
      {"at x -140", [](game::WorldState& w) { w.HeroX = -140; }},
      {"at y -110", [](game::WorldState& w) { w.HeroY = -110; }},
      {"in the back room", [](game::WorldState& w) { w.CurrentRoom = 1; }},
  };
  for (const Case& c : cases) {
    BakeryDir dir;
    BakeryBench bench(dir);
    auto& w = bench.g().world;
    AtThePassage(w);
    c.change(w);
    const float x = w.HeroX;
    game::WalkIntoBackRoom(bench.g());
    EXPECT_EQ(w.HeroX, x) << c.what;
    EXPECT_TRUE(Only(bench.Finish(), "scene").empty()) << c.what;
  }
}

struct ReturnCase {
  float start_x, held, event;
  int steps;
  const char* first_picture;  // nullptr: none
  float want_event;
};

TEST(WalkIntoBakery, AsManyStepsAsNeededThenTheBakeryAndTheFirstReturnPicture) {
  const ReturnCase cases[] = {
      {-70, 0, 0, 6, "dane/wcia1.pcx", 1}, {-85, 0, 0, 7, "dane/wcia1.pcx", 1},
      {-70, 2, 0, 6, "dane/wcio1.pcx", 2}, {-70, 10, 0, 6, nullptr, 0},
      {-70, 0, 10, 6, nullptr, 10},
  };
  for (const ReturnCase& c : cases) {
    BakeryDir dir;
    BakeryBench bench(dir);
    auto& g = bench.g();
    auto& kit = g.machine.kit();
    auto& w = g.world;
    w.CurrentRoom = 1;
    w.HeroX = c.start_x;
    w.HeroY = -100;
    w.HeroFacing = 0;
    w.WalkPhase = 5;
    w.HeldItem = c.held;
    w.ReturnEvent = c.event;
    w.PassageWalkTickTime = g.machine.Timer();
    game::WalkIntoBakery(g);
    EXPECT_EQ(w.CurrentRoom, 0);
    EXPECT_EQ(w.HeroX, -130);
    EXPECT_EQ(w.PassageOpen, 1);
    EXPECT_EQ(w.ReturnEvent, c.want_event);
    EXPECT_EQ(kit.draw_page(), 1);
    // The borrowed handles hold the oven's two pictures again.
    kit.RestoreRect(1, 300, 300, w.OvenRectA);
    EXPECT_EQ(kit.Pixel(1, 300, 300), PictureColour("dane/piec.pcx"));
    kit.RestoreRect(1, 300, 300, w.OvenRectB);
    EXPECT_EQ(kit.Pixel(1, 300, 300), PictureColour("dane/piec1.pcx"));
    const auto trace = bench.Finish();
    EXPECT_EQ(WalkSteps(trace, "passage-out"), c.steps) << c.start_x;
    std::vector<Shown> want{
        {"dane/piec.pcx", 0, 0}, {"dane/piec1.pcx", 0, 0}, {"dane/tlo.pcx", 0, 0}};
    const int x = c.held == 0 ? 433 : 419;
    if (c.first_picture != nullptr) want.push_back({c.first_picture, x, 248});
    want.push_back({"dane/tlo.pcx", 0, 0});
    if (c.first_picture != nullptr) want.push_back({c.first_picture, x, 248});
    EXPECT_EQ(Pictures(trace), want) << "held " << c.held << ", event " << c.event;
  }
}

// Runs RunReturnEvent once and gives the pictures it showed.
std::vector<Shown> ReturnStep(BakeryBench& bench, size_t& events_before) {
  game::RunReturnEvent(bench.g());
  const auto trace = bench.Peek();
  std::vector<Shown> shown;
  for (size_t i = events_before; i < trace.size(); ++i) {
    if (trace[i].ev == "pcx") {
      shown.push_back({trace[i].Str("name"), static_cast<int>(trace[i].Num("x")),
                       static_cast<int>(trace[i].Num("y"))});
    }
  }
  events_before = trace.size();
  return shown;
}

TEST(ReturnEvent, ThreePicturesAtSteps20To22EachKeptInTheFloor) {
  for (float event : {1.0f, 2.0f}) {
    BakeryDir dir;
    BakeryBench bench(dir);
    auto& g = bench.g();
    auto& kit = g.machine.kit();
    auto& w = g.world;
    w.ReturnEvent = event;
    const std::string stem = event == 1 ? "dane/wcia" : "dane/wcio";
    const int x = event == 1 ? 433 : 419;
    size_t events = 0;
    for (int step = 1; step <= 25; ++step) {
      std::vector<Shown> want;
      if (step >= 20 && step <= 22)
        want.push_back({stem + std::to_string(step - 18) + ".pcx", x, 248});
      EXPECT_EQ(ReturnStep(bench, events), want) << "step " << step;
      EXPECT_EQ(w.ReturnEvent, step >= 22 ? 10 : event) << "step " << step;
    }
    EXPECT_EQ(w.ReturnEventTimer, 22);
    kit.SetDrawPage(0);
    kit.FillRect(1, 9, 240, 230, 559, 458);
    kit.RestoreRect(1, 240, 230, w.FloorRect);
    EXPECT_EQ(kit.Pixel(0, x, 248), PictureColour(stem + "4.pcx"));
  }
}

TEST(ReturnEvent, WaitsInTheBackRoomAndFinishesOnTheBakeryFloor) {
  // Left before the first picture is due, and after it.
  for (int left_after : {15, 20}) {
    BakeryDir dir;
    BakeryBench bench(dir);
    auto& w = bench.g().world;
    w.ReturnEvent = 1;
    size_t events = 0;
    for (int step = 1; step <= left_after; ++step) ReturnStep(bench, events);
    w.CurrentRoom = 1;
    const int16_t back_room_floor = w.FloorRect;
    for (int step = 0; step < 25; ++step) {
      EXPECT_TRUE(ReturnStep(bench, events).empty()) << left_after;
    }
    EXPECT_EQ(w.ReturnEvent, 1);
    EXPECT_EQ(w.ReturnEventTimer, std::max(left_after, 19));
    EXPECT_EQ(w.FloorRect, back_room_floor);
    w.CurrentRoom = 0;
    for (int n = left_after == 15 ? 2 : 3; n <= 4; ++n) {
      EXPECT_EQ(ReturnStep(bench, events),
                (std::vector<Shown>{{"dane/wcia" + std::to_string(n) + ".pcx", 433, 248}}));
    }
    EXPECT_EQ(w.ReturnEvent, 10);
    EXPECT_TRUE(ReturnStep(bench, events).empty());
  }
}

}  // namespace
}  // namespace game_test
