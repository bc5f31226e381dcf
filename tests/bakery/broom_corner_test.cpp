// The broom taken from its corner and put back.
#include <gtest/gtest.h>

#include "bakery/bakery.h"
#include "bakery_bench.h"
#include "game/game.h"
#include "platform/kit/kit.h"

namespace game_test {
namespace {

struct CornerCase {
  float held, want_held;
  const char* corner;
};

TEST(BroomCorner, TakenOrPutBackRedrawsBothPagesWithTheFiguresAndStoresTheFloor) {
  for (const CornerCase& c :
       {CornerCase{1, 2, "dane/miotla.pcx"}, CornerCase{3, 0, "dane/miotla1.pcx"}}) {
    BakeryDir dir;
    BakeryBench bench(dir);
    auto& g = bench.g();
    auto& kit = g.machine.kit();
    auto& w = g.world;
    w.HeldItem = c.held;
    w.HeroX = -150;  // hero at (250,325)
    w.HeroY = 25;
    w.RoachTop = 1;
    w.RoachStage[0] = 16;  // squashed: drawn in the first walking picture
    w.RoachX[0] = 300;
    w.RoachY[0] = 300;
    w.RoachStage[1] = 3;  // emerging: not drawn
    w.RoachX[1] = 350;
    w.RoachY[1] = 300;
    w.RoachStage[2] = 6;  // beyond RoachTop: not drawn
    w.RoachX[2] = 400;
    w.RoachY[2] = 300;
    for (int page : {0, 1}) {
      kit.SetDrawPage(page);
      kit.FillRect(1, 9, 240, 230, 559, 458);  // figures of the step before
    }
    game::UpdateBroomCorner(g);
    EXPECT_EQ(w.HeldItem, c.want_held);
    EXPECT_EQ(w.WalkPhase, 4);
    EXPECT_EQ(kit.shown_page(), 1);
    EXPECT_EQ(kit.draw_page(), 0);
    const int corner = PictureColour(c.corner);
    for (int page : {0, 1}) {
      EXPECT_EQ(kit.Pixel(page, 260, 368), corner) << page;
      EXPECT_EQ(kit.Pixel(page, 250, 325), kHeroColour) << page;
      EXPECT_EQ(kit.Pixel(page, 300, 300), kRoachColour) << page;
      EXPECT_EQ(kit.Pixel(page, 350, 300), 0) << page;
      EXPECT_EQ(kit.Pixel(page, 400, 300), 0) << page;
    }
    // The new floor holds the corner, not the figures.
    kit.FillRect(1, 9, 240, 230, 559, 458);
    kit.RestoreRect(1, 240, 230, w.FloorRect);
    EXPECT_EQ(kit.Pixel(0, 260, 368), corner);
    EXPECT_EQ(kit.Pixel(0, 250, 325), 0);
    EXPECT_EQ(Pictures(bench.Finish()),
              (std::vector<Shown>{{c.corner, 176, 368}, {c.corner, 176, 368}}));
  }
}

TEST(BroomCorner, NothingWithEmptyHandsTheBroomOrTheCake) {
  for (float held : {0.0f, 2.0f, 10.0f}) {
    BakeryDir dir;
    BakeryBench bench(dir);
    auto& w = bench.g().world;
    w.HeldItem = held;
    w.WalkPhase = 7;
    game::UpdateBroomCorner(bench.g());
    EXPECT_EQ(w.HeldItem, held);
    EXPECT_EQ(w.WalkPhase, 7);
    EXPECT_TRUE(Only(bench.Finish(), "pcx").empty());
  }
}

}  // namespace
}  // namespace game_test
