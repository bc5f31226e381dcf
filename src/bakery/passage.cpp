#include "bakery/bakery.h"
#include "game/game.h"
#include "game/page_flip.h"
#include "game/roll_icons.h"
#include "game/scene.h"
#include "game/sprites.h"
#include "platform/kit/kit.h"

namespace game {
namespace {

int16_t Store(kit::Kit& kit, int x1, int y1, int x2, int y2) {
  return static_cast<int16_t>(kit.SaveRect(x1, y1, x2, y2));
}

// One step of a walk through the passage: the hero passes between the back patch
// (OvenRectB) and the front patch (OvenRectA), 20 pixels higher than in the room.
void WalkStep(Game& g, float dx, int back_x, int back_y, int front_x, int front_y) {
  auto& kit = g.machine.kit();
  auto& w = g.world;
  WaitPast(g, w.PassageWalkTickTime, 0.1f);
  FlipPages(g);
  w.HeroX += dx;
  kit.RestoreRect(1, back_x, back_y, w.OvenRectB);
  PutBankSprite(g, Bank::Large, kHeroFrame1, w.HeroX + 400, w.HeroY + 280);
  kit.RestoreRect(1, front_x, front_y, w.OvenRectA);
}

// Pictures 2, 3 and 4 of the first-return sets: "wcia" empty-handed, "wcio" with the
// broom.
const char* ReturnPicture(float event, int n) {
  static const char* const kPictures[2][3] = {
      {"dane/wcia2.pcx", "dane/wcia3.pcx", "dane/wcia4.pcx"},
      {"dane/wcio2.pcx", "dane/wcio3.pcx", "dane/wcio4.pcx"}};
  return kPictures[event == 1 ? 0 : 1][n - 2];
}

}  // namespace

void WalkIntoBakery(Game& g) {
  auto& w = g.world;
  if (!(w.CurrentRoom == 1 && w.HeroX > -90 && w.HeroY < -90 && w.HeroFacing == 0 &&
        w.WalkPhase > 4)) {
    return;
  }
  auto& kit = g.machine.kit();
  TraceScene(g, "passage-out", "begin");
  for (int page : {1, 0}) {
    kit.SetDrawPage(page);
    kit.RestoreRect(1, 97, 180, w.FloorRect);
  }
  kit.FreeRect(w.OvenRectA);
  kit.FreeRect(w.OvenRectB);
  w.OvenRectA = Store(kit, 407, 215, 470, 300);
  w.OvenRectB = Store(kit, 337, 160, 470, 300);
  do {
    WalkStep(g, 15, 337, 160, 407, 215);
  } while (!(w.HeroX > 10));

  kit.SetDrawPage(0);
  w.PassageOpen = 1;
  // The handles go back to holding the oven's two pictures.
  kit.ShowPcx(1, 0, 0, "dane/piec.pcx");
  kit.FreeRect(w.OvenRectA);
  w.OvenRectA = Store(kit, 0, 0, 95, 58);
  kit.ShowPcx(1, 0, 0, "dane/piec1.pcx");
  kit.FreeRect(w.OvenRectB);
  w.OvenRectB = Store(kit, 0, 0, 95, 58);
  w.CurrentRoom = 0;
  w.HeroX = -130;
  kit.SetClipRect(0, 0, 639, 479);

  // Page 0; the first return empty-handed or with the broom starts its pictures.
  kit.ShowPcx(1, 0, 0, "dane/tlo.pcx");
  if (w.ReturnEvent == 0) {
    if (w.HeldItem == 0) {
      kit.ShowPcx(1, 433, 248, "dane/wcia1.pcx");
      w.ReturnEvent = 1;
    } else if (w.HeldItem == 2) {
      kit.ShowPcx(1, 419, 248, "dane/wcio1.pcx");
      w.ReturnEvent = 2;
    }
  }
  kit.FreeRect(w.RollStripRect);
  w.RollStripRect = Store(kit, 0, 0, 170, 30);
  DrawRollIcons(g);

  kit.SetDrawPage(1);
  kit.ShowPcx(1, 0, 0, "dane/tlo.pcx");
  if (w.ReturnEvent != 10) {
    if (w.HeldItem == 0) kit.ShowPcx(1, 433, 248, "dane/wcia1.pcx");
    if (w.HeldItem == 2) kit.ShowPcx(1, 419, 248, "dane/wcio1.pcx");
  }
  DrawRollIcons(g);
  kit.FreeRect(w.FloorRect);
  w.FloorRect = Store(kit, 240, 230, 559, 458);
  TraceScene(g, "passage-out", "end");
}

// Twenty steps after the first return the set's last three pictures go onto the
// bakery floor, one a step, each stored into FloorRect so it stays there. While the
// hero is in the back room a due picture waits (drawing there would spoil the back
// room's floor); the set goes on at his return, so all of it is seen in the bakery.
void RunReturnEvent(Game& g) {
  auto& w = g.world;
  if (!(w.ReturnEvent > 0 && w.ReturnEvent < 8)) return;
  w.ReturnEventTimer += 1;
  if (!(w.ReturnEventTimer > 19)) return;
  if (w.CurrentRoom != 0) {
    w.ReturnEventTimer -= 1;
    return;
  }
  const int n = static_cast<int>(w.ReturnEventTimer) - 18;  // pictures 2, 3, 4
  if (n == 2) TraceScene(g, "return", "begin");
  auto& kit = g.machine.kit();
  const bool empty = w.ReturnEvent == 1;
  kit.RestoreRect(1, 240, 230, w.FloorRect);
  kit.FreeRect(w.FloorRect);
  kit.ShowPcx(1, empty ? 433 : 419, 248, ReturnPicture(w.ReturnEvent, n));
  w.FloorRect = Store(kit, 240, 230, 559, 458);
  if (n == 4) {
    w.ReturnEvent = 10;
    TraceScene(g, "return", "end");
  }
}

void WalkIntoBackRoom(Game& g) {
  auto& w = g.world;
  if (!(w.CurrentRoom == 0 && w.HeroX < -140 && w.HeroY < -110 && w.HeroFacing == 1 &&
        w.WalkPhase > 4 && w.PassageOpen == 1)) {
    return;
  }
  auto& kit = g.machine.kit();
  TraceScene(g, "passage-in", "begin");
  kit.SetClipRect(0, 0, 639, 479);
  // Both pages without the moving things, the oven in its first picture.
  for (int page : {1, 0}) {
    kit.SetDrawPage(page);
    kit.RestoreRect(1, 240, 230, w.FloorRect);
    kit.RestoreRect(1, 240, 175, w.FloorRectLeft);
    kit.RestoreRect(1, 390, 175, w.FloorRectRight);
    kit.RestoreRect(1, 295, 171, w.OvenRectA);
  }
  kit.FreeRect(w.OvenRectA);
  kit.FreeRect(w.OvenRectB);
  w.OvenRectB = Store(kit, 170, 150, 277, 300);
  w.OvenRectA = Store(kit, 170, 215, 231, 300);
  w.HeroX = -170;
  do {
    WalkStep(g, -15, 170, 150, 170, 215);
  } while (!(w.HeroX < -240));

  kit.SetDrawPage(0);
  kit.ShowPcx(1, 0, 0, "dane/tlo1.pcx");
  kit.FreeRect(w.RollStripRect);
  w.RollStripRect = Store(kit, 0, 0, 170, 30);
  DrawRollIcons(g);
  kit.SetDrawPage(1);
  kit.ShowPcx(1, 0, 0, "dane/tlo1.pcx");
  DrawRollIcons(g);
  kit.FreeRect(w.FloorRect);
  w.FrontMouseStep = 0;
  w.BackMouseStep = 0;
  w.BackMouseReturning = 0;
  w.FloorRect = Store(kit, 97, 180, 410, 347);
  w.CurrentRoom = 1;
  w.HeroX = -65;
  kit.SetClipRect(0, 0, 639, 347);
  w.DanglerY = -40;
  w.DanglerWait = 0;
  w.DanglerMotion = 2;
  TraceScene(g, "passage-in", "end");
}

}  // namespace game
