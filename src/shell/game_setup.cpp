#include "shell/game_setup.h"

#include <cstdint>

#include "bakery/bakery.h"
#include "game/game.h"
#include "game/mouse.h"
#include "game/sprites.h"
#include "game/volume.h"
#include "platform/kit/kit.h"

namespace game {
namespace {

int16_t Store(kit::Kit& kit, int x1, int y1, int x2, int y2) {
  return static_cast<int16_t>(kit.SaveRect(x1, y1, x2, y2));
}

void DrawSixRolls(Game& g) {
  for (int k = 0; k <= 5; ++k) PutSmallImage(g, 0, static_cast<float>(5 + 24 * k), 5);
}

void ShowRoom0(Game& g) {
  auto& kit = g.machine.kit();
  kit.ShowPcx(1, 0, 0, "dane/tlo.pcx");
  if (g.world.PassageOpen == 0) kit.ShowPcx(1, 214, 185, "dane/blok.pcx");
  kit.ShowPcx(1, 176, 368, "dane/miotla1.pcx");
}

}  // namespace

void SetUpGame(Game& g) {
  auto& m = g.machine;
  auto& kit = m.kit();
  auto& w = g.world;
  CloseClipChannel(m, g.clips);
  kit.SetMode640x480();
  BuildGamePalette(g);
  kit.ShowPage(0, 0, 1);

  kit.ShowPcx(1, 0, 0, "dane/piec.pcx");
  kit.FreeRect(g.MenuBackground);
  w.OvenRectA = Store(kit, 0, 0, 95, 58);
  kit.ShowPcx(1, 0, 0, "dane/piec1.pcx");
  w.OvenRectB = Store(kit, 0, 0, 95, 58);

  ShowRoom0(g);
  DrawSixRolls(g);
  kit.SetDrawPage(1);
  ShowRoom0(g);

  w.FloorRect = Store(kit, 240, 230, 559, 458);
  w.FloorRectLeft = Store(kit, 240, 175, 295, 230);
  w.FloorRectRight = Store(kit, 390, 175, 559, 230);
  w.TopStripRect = Store(kit, 300, 0, 360, 230);

  PlaceRoaches(w);
  LoadImageFile(g, "dane/karaluch.ani", Bank::Medium, 0);

  w.CustomerClock = -400;
  w.MusicArmed = 1;
  w.DanglerMotion = 2;
  w.DanglerY = -20;
  w.HeroX = -100;

  w.RollStripRect = Store(kit, 0, 0, 170, 30);
  if (w.HeldItem < 5) DrawSixRolls(g);

  ApplyVolumeLevel(g, g.settings.VolumeLevel);
  RearmMouse(g);  // after the mode change
}

}  // namespace game
