#include "backroom/backroom.h"
#include "game/fright.h"
#include "game/game.h"
#include "game/scene.h"
#include "game/sprites.h"

namespace game {
namespace {

// Tested in this order; every row that holds loads its set, so a later match wins.
// None holds while the broom is being taken or put back: the bank's set stays.
void LoadStartleSet(Game& g) {
  const auto& w = g.world;
  const bool bakery = w.CurrentRoom == 0;
  if (w.HeldItem == 0)
    LoadImageFile(g, bakery ? "dane/kuchasz8.ani" : "dane/kuchas24.ani", Bank::Large, 0);
  if (w.HeldItem == 2)
    LoadImageFile(g, bakery ? "dane/kuchas23.ani" : "dane/kuchas25.ani", Bank::Large, 0);
  if (w.CakeState == 2) LoadImageFile(g, "dane/kuchas50.ani", Bank::Large, 0);
  if (w.CakeState == 11) LoadImageFile(g, "dane/kuchas56.ani", Bank::Large, 0);
}

}  // namespace

// The fright: in the bakery four cycles of frames 1, 2, 3, 2 (18 steps in all), in
// the back room seven cycles of 1, 2, 3 with a cry at 2 and 3 (23 steps). Setting
// HeroAction 1 again while it runs does not restart it.
void RunStartleScene(Game& g) {
  auto& w = g.world;
  if (w.HeroAction != 1) return;
  const bool bakery = w.CurrentRoom == 0;
  const bool back_room = w.CurrentRoom == 1;
  const bool effects = SoundEffectsOn(g);
  if (w.StartleFrame == 0) TraceScene(g, "startle", "begin");
  w.StartleFrame += 1;
  if (w.StartleFrame == 1) {
    w.StartleCycle = 0;
    LoadStartleSet(g);
    DrawHeroFrame(g, kHeroFrame1);
    if (effects) {
      PlayClip(g, "dane/off.wav", 20000);
      // In the bakery the second cry cuts the first off at once.
      if (bakery) PlayClip(g, "dane/kszyk.wav", 18000);
    }
  }
  if (w.StartleFrame == 2) {
    if ((bakery && w.StartleCycle < 5) || (back_room && w.StartleCycle < 8))
      DrawHeroFrame(g, kHeroFrame1);
  }
  if (w.StartleFrame == 3) {
    DrawHeroFrame(g, kHeroFrame2);
    if (back_room && effects) PlayClip(g, "dane/ptak.wav", 11000);
  }
  if (bakery) {
    if (w.StartleFrame == 4) DrawHeroFrame(g, kHeroFrame3);
    if (w.StartleFrame > 4) {
      DrawHeroFrame(g, kHeroFrame2);
      w.StartleFrame = 1;
      w.StartleCycle += 1;
    }
  }
  if (back_room && w.StartleFrame > 3) {
    DrawHeroFrame(g, kHeroFrame3);
    w.StartleFrame = 1;
    w.StartleCycle += 1;
    if (effects) PlayClip(g, "dane/ptak.wav", 11000);
  }
  // The count jumps past its last value, so the step after the last cycle draws
  // nothing and ends the scene.
  if (bakery) {
    if (w.StartleCycle > 4) {
      EndStartleScene(g);
    } else if (w.StartleCycle == 4) {
      w.StartleCycle = 5;
    }
  }
  if (back_room) {
    if (w.StartleCycle > 7) {
      EndStartleScene(g);
    } else if (w.StartleCycle == 7) {
      w.StartleCycle = 8;
    }
  }
}

}  // namespace game
