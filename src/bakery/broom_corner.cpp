#include "bakery/bakery.h"
#include "platform/kit/kit.h"
#include "platform/kit/rounding.h"
#include "shell/game.h"

namespace game {
namespace {

// The stored floor and the corner picture, on the current draw page.
void DrawCorner(Game& g, const char* corner) {
  auto& kit = g.machine.kit();
  auto& w = g.world;
  kit.RestoreRect(1, 240, 230, w.FloorRect);
  kit.ShowPcx(1, 176, 368, corner);
}

// The hero and every walking (or squashed) cockroach in its first walking picture.
void DrawFigures(Game& g) {
  auto& kit = g.machine.kit();
  auto& w = g.world;
  kit.PutSprite(1, 60, kit::RoundToKit(w.HeroX + 400), kit::RoundToKit(w.HeroY + 300),
                Frame(g.banks, Bank::Large, 0));
  for (int i = 0; i <= static_cast<int>(w.RoachTop) && i < kRoachSlots; ++i) {
    if (w.RoachStage[static_cast<size_t>(i)] > 4) {
      kit.PutSprite(1, 60, kit::RoundToKit(w.RoachX[static_cast<size_t>(i)]),
                    kit::RoundToKit(w.RoachY[static_cast<size_t>(i)]),
                    Frame(g.banks, Bank::Medium, 0));
    }
  }
}

}  // namespace

// The broom taken (HeldItem 1) or put back (3): the corner is redrawn on both pages
// and the floor, which overlaps it, is stored again.
void UpdateBroomCorner(Game& g) {
  auto& w = g.world;
  const char* corner = nullptr;
  if (w.HeldItem == 1) {
    w.HeldItem = 2;
    corner = "dane/miotla.pcx";
  } else if (w.HeldItem == 3) {
    w.HeldItem = 0;
    corner = "dane/miotla1.pcx";
  } else {
    return;
  }
  w.WalkPhase = 4;  // the hero's frames are loaded again for what he now holds
  auto& kit = g.machine.kit();
  kit.ShowPage(0, 0, 0);
  kit.SetDrawPage(1);
  DrawCorner(g, corner);
  kit.FreeRect(w.FloorRect);
  w.FloorRect = static_cast<int16_t>(kit.SaveRect(240, 230, 559, 458));
  DrawFigures(g);
  kit.ShowPage(0, 0, 1);
  kit.SetDrawPage(0);
  DrawCorner(g, corner);
  DrawFigures(g);
}

}  // namespace game
