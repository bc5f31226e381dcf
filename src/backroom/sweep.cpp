#include <array>

#include "backroom/backroom.h"
#include "game/game.h"
#include "game/sprites.h"

namespace game {
namespace {

// By facing (right, left, down, up): the sweep's set and the walking set after it.
constexpr std::array<const char*, 4> kSweepFiles{"dane/kuchas19.ani", "dane/kuchas20.ani",
                                                 "dane/kuchas21.ani", "dane/kuchas22.ani"};
constexpr std::array<const char*, 4> kWalkFiles{"dane/kuchasz1.ani", "dane/kuchasz3.ani",
                                                "dane/kuchasz5.ani", "dane/kuchasz7.ani"};

int FacingIndex(float facing) {
  for (int i = 0; i < 4; ++i) {
    if (facing == static_cast<float>(i)) return i;
  }
  return -1;
}

// Swung out, or held in against a wall (and facing down at the front edge): the
// frame and its x for the sweep's middle steps.
void DrawSwing(Game& g) {
  const auto& w = g.world;
  const float sprite_x = w.HeroX + 400;
  bool out = false;
  float out_x = sprite_x;
  if (w.HeroFacing == 0) {
    out = (w.CurrentRoom == 0 && sprite_x < 450) || (w.CurrentRoom == 1 && sprite_x < 310);
  } else if (w.HeroFacing == 1) {
    out = (w.CurrentRoom == 0 && sprite_x > 290) || (w.CurrentRoom == 1 && sprite_x > 150);
    out_x = w.HeroX + 350;
  } else if (w.HeroFacing == 2) {
    out = w.HeroY + 300 < 310;
  }
  if (out) {
    DrawHeroFrameAt(g, out_x, kHeroFrame2);
  } else {
    DrawHeroFrameAt(g, sprite_x, kHeroFrame1);
  }
}

}  // namespace

void SweepBroom(Game& g) {
  auto& w = g.world;
  if (w.HeroAction != 2 || w.HeldItem != 2 || w.StartleCycle != 0 || w.StartleFrame != 0) return;
  const int facing = FacingIndex(w.HeroFacing);
  // Loaded at every step: the hero may turn during the sweep.
  if (facing >= 0) LoadImageFile(g, kSweepFiles[facing], Bank::Large, 0);
  w.SweepStep += 1;
  if (w.SweepStep == 2 && SoundEffectsOn(g)) PlayClip(g, "dane/miotla.wav", 18000);
  const bool sideways = w.HeroFacing == 0 || w.HeroFacing == 1;
  const bool up = w.HeroFacing == 3;
  if (w.SweepStep == 1) {
    DrawHeroFrameAt(g, w.HeroX + (sideways ? 400.0f : 395.0f), kHeroFrame1);
  } else if (up && w.SweepStep <= 4) {
    DrawHeroFrameAt(g, w.HeroX + 400, kHeroFrame2);
  } else if (!up && (w.SweepStep == 2 || w.SweepStep == 3)) {
    DrawSwing(g);
  }
  if (w.SweepStep > 3) {
    w.HeroAction = 0;
    w.WalkPhase = 4;
    w.ThrowStep = 0;
    w.RollLaunched = 0;
    w.SweepStep = 0;
    if (facing >= 0) LoadImageFile(g, kWalkFiles[facing], Bank::Large, 0);
  }
}

}  // namespace game
