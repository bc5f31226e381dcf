#include "backroom/backroom.h"
#include "game/game.h"
#include "game/sprites.h"
#include "platform/kit/kit.h"
#include "platform/kit/rounding.h"

namespace game {

void EraseDanglerThread(Game& g) {
  const auto& w = g.world;
  if (w.DanglerY < 300 && w.DanglerErase == 1)
    g.machine.kit().RestoreRect(1, 300, 0, w.TopStripRect);
}

void CheckDanglerFright(Game& g) {
  auto& w = g.world;
  if (w.HeroX > -190 && w.HeroX < -60 && w.HeroY > -11 && w.DanglerY > 300) w.HeroAction = 1;
}

// Down in steps of 30 to y 305, a short cry, about a second's wait there, up in
// steps of 15; the music is held off from its first visible step down until the
// climb begins.
void UpdateDangler(Game& g) {
  auto& w = g.world;
  if (w.DanglerMotion == 0) {
    w.DanglerY += 30;
    w.DanglerErase = 1;
  }
  if (w.DanglerMotion == 1) {
    w.DanglerY -= 15;
    w.DanglerErase = 1;
  }
  if (w.DanglerRest > 60 && w.CustomerClock > -190 && w.CustomerClock < 0) {
    w.DanglerMotion = 0;
    w.DanglerY = -9;
    w.DanglerRest = 0;
    w.DanglerWait = 0;
  }
  // A few steps of erasing after it has stopped clean the strip on both pages.
  if (w.DanglerRest > 2) w.DanglerErase = 0;
  if (w.DanglerY < -10) {
    w.DanglerRest += 1;
    w.DanglerMotion = 2;
  }
  if (w.DanglerY > 0 && w.DanglerY < 290) w.MusicArmed = 0;
  if (w.DanglerWait > 0) w.DanglerWait += 1;
  if (w.DanglerWait > 10 && w.CustomerClock < 5) {
    w.MusicArmed = 1;
    w.DanglerMotion = 1;
  }
  if (w.DanglerY > 290 && w.DanglerWait == 0) {
    w.DanglerWait = 1;
    if (g.settings.SoundOff == 0) PlayClip(g, "dane/hi.wav", 11000);
  }
  // Still descending, it is held here until the climb begins.
  if (w.DanglerY > 310) w.DanglerY = 305;
  auto& kit = g.machine.kit();
  const int y = kit::RoundToKit(w.DanglerY);
  kit.PutSprite(1, kTransparentColour, 300, y, Frame(g.banks, Bank::Medium, 13800));
  kit.DrawLine(1, 0, 321, 0, 321, y);
}

}  // namespace game
