#include "bakery/bakery.h"
#include "game/game.h"
#include "game/sprites.h"
#include "platform/kit/kit.h"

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
  const auto& w = g.world;
  DrawHeroFrame(g, kHeroFrame1);
  for (int i = 0; i <= static_cast<int>(w.RoachTop) && i < kRoachSlots; ++i) {
    const auto slot = static_cast<size_t>(i);
    if (w.RoachStage[slot] > 4) PutBankSprite(g, Bank::Medium, 0, w.RoachX[slot], w.RoachY[slot]);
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
