#include <cstdint>

#include "backroom/backroom.h"
#include "game/fright.h"
#include "game/game.h"
#include "game/roll_icons.h"
#include "game/sprites.h"
#include "platform/kit/kit.h"
#include "platform/kit/rounding.h"

namespace game {
namespace {

void DrawRoll(Game& g) {
  const auto& w = g.world;
  PutSmallImage(g, 0, w.RollX, w.RollBaseY + w.RollOffsetY);
}

void Knock(Game& g) {
  if (SoundEffectsOn(g)) PlayClip(g, "dane/puk.wav", 20000);
}

// Up and down the roll speeds up and brakes by 5 per step and bounces back a little.
void FlyUpOrDown(Game& g) {
  auto& w = g.world;
  const bool up = w.RollFlight == 4;
  if (w.RollBraking == 0) {
    w.RollSpeed += 5;
  } else {
    w.RollSpeed -= 5;
  }
  if (w.RollSpeed > 10 && up) {
    w.RollBraking = 1;
  } else if (w.RollSpeed > 15 && !up) {
    w.RollBraking = 1;
  }
  if ((up && w.RollSpeed < 0) || (!up && w.RollSpeed < -5)) {
    w.RollBraking = 0;
    Knock(g);
  }
  if (up) {
    w.RollOffsetY -= w.RollSpeed;
  } else {
    w.RollOffsetY += w.RollSpeed;
  }
  DrawRoll(g);
  const float y = w.RollBaseY + w.RollOffsetY;
  if (up && y < 240) {
    EndRollFlight(w);
    FreeHero(g);
    w.RollSpeed = 10;
    w.RollBraking = 1;
  } else if (!up && y > 430) {
    EndRollFlight(w);
    FreeHero(g);
    w.RollSpeed = 0;
    w.RollBraking = 0;
  }
}

// Sideways the roll hops along the floor; each bounce turns it 20 pixels lower,
// down to 40 below the throw line.
void FlySideways(Game& g) {
  auto& w = g.world;
  const bool right = w.RollFlight == 1;
  w.RollX += right ? 10.0f : -10.0f;
  if (w.RollOffsetY > 80 || (w.RollBaseY + w.RollOffsetY > 400 && w.RollOffsetY > 60)) {
    w.RollRising = 1;
    w.RollApex += 20;
    Knock(g);
  }
  if (w.RollApex > w.RollOffsetY) w.RollRising = 0;
  if (w.RollRising == 0) {
    w.RollOffsetY += 20;
  } else {
    w.RollOffsetY -= 20;
  }
  if (w.RollApex > 60) w.RollApex = 60;
  DrawRoll(g);
  const bool out = w.CurrentRoom == 0   ? (w.RollX < 270 || w.RollX > 500)
                   : w.CurrentRoom == 1 ? (w.RollX > 370 || w.RollX < 140)
                                        : false;
  if (out) {
    EndRollFlight(w);
    FreeHero(g);
  }
}

// Launches the roll from the hero's hands by facing; one roll in the air at a time.
void Launch(WorldState& w) {
  const bool at_right_wall = w.HeroFacing == 0 && ((w.CurrentRoom == 0 && w.HeroX > 10) ||
                                                   (w.CurrentRoom == 1 && w.HeroX > -90));
  if (at_right_wall || w.RollLaunched != 0 || w.RollFlight != 0) return;
  w.RollLaunched = 1;
  if (w.HeroFacing == 0) {
    w.RollFlight = 1;
    w.RollX = w.HeroX + 460;
    w.RollBaseY = w.HeroY + 320;
  } else if (w.HeroFacing == 1) {
    w.RollFlight = 2;
    w.RollX = w.HeroX + 400;
    w.RollBaseY = w.HeroY + 320;
  } else if (w.HeroFacing == 3) {
    w.RollFlight = 4;
    w.RollX = w.HeroX + 430;
    w.RollBaseY = w.HeroY + 320;
  } else if (w.HeroFacing == 2) {
    w.RollFlight = 3;
    w.RollX = w.HeroX + 430;
    w.RollBaseY = w.HeroY + 400;
  }
}

void FirstThrowStep(Game& g) {
  auto& w = g.world;
  auto& kit = g.machine.kit();
  w.RollStripDirty = 1;
  w.RollsUsed += 22;
  if (w.RollsUsed > 119 && w.CurrentRoom == 0) kit.ShowPcx(1, 402, 0, "dane/BULKI.pcx");
  // This page now; RollStripDirty brings the other page along in the next step.
  kit.RestoreRect(1, 0, 0, w.RollStripRect);
  DrawRollIcons(g);
  Launch(w);
  if (w.HeroFacing == 0) LoadImageFile(g, "dane/kuchasz9.ani", Bank::Large, 0);
  if (w.HeroFacing == 1) LoadImageFile(g, "dane/kuchas10.ani", Bank::Large, 0);
  DrawHeroFrame(g, kHeroFrame1);
}

}  // namespace

void PulseEmptyBasket(Game& g) {
  auto& w = g.world;
  if (!(w.RollsUsed > 119)) return;
  if (w.HighlightLevel > 52) w.PulseFalling = 1;
  if (w.HighlightLevel < 11) w.PulseFalling = 0;
  if (w.PulseFalling == 0) w.HighlightLevel += 10;
  if (w.PulseFalling == 1) w.HighlightLevel -= 10;
  const auto level = static_cast<uint8_t>(kit::RoundToKit(w.HighlightLevel));
  auto& pulse = g.palettes.PulsePalette;
  pulse[3 * 255] = pulse[3 * 255 + 1] = pulse[3 * 255 + 2] = level;
  g.machine.kit().SetPaletteRange(pulse.data(), 255, 255);
}

void FlyRoll(Game& g) {
  const float flight = g.world.RollFlight;
  if (flight == 3 || flight == 4) {
    FlyUpOrDown(g);
  } else if (flight == 1 || flight == 2) {
    FlySideways(g);
  }
}

void ThrowRoll(Game& g) {
  auto& w = g.world;
  if (w.HeroAction != 2 || w.HeldItem != 0) return;
  // A throw under way runs to its end, also the one that takes the last roll; only
  // a new action finds the basket empty.
  const bool under_way = w.ThrowStep != 0;
  if (!under_way && w.RollsUsed > 119) {
    w.HeroAction = 0;
    if (SoundEffectsOn(g)) PlayClip(g, "dane/bulki.wav", 11000);
    return;
  }
  if (!under_way && !(w.RollsUsed < 120)) return;
  w.ThrowStep += 1;
  if (w.ThrowStep == 4) {
    w.HeroAction = 10;  // the hero walks again while the roll flies
    w.WalkPhase = 4;
    w.ThrowStep = 0;
    w.RollLaunched = 0;
    return;
  }
  if (w.ThrowStep == 1) FirstThrowStep(g);
  if (w.ThrowStep == 2) DrawHeroFrame(g, kHeroFrame2);
  if (w.ThrowStep == 3) DrawHeroFrame(g, kHeroFrame3);
}

}  // namespace game
