#include "backroom/backroom.h"
#include "game/fright.h"
#include "game/game.h"
#include "game/sprites.h"
#include "platform/kit/kit.h"

namespace game {
namespace {

// The room's drawing stops above the front mice's strip; some splats lie below it.
void FullScreenClip(kit::Kit& kit) { kit.SetClipRect(0, 0, 639, 479); }
void BackRoomClip(kit::Kit& kit) { kit.SetClipRect(0, 0, 639, 347); }

// A hit or a wall ends the flight; the landed cake is drawn again on the other page
// in the next step.
void Land(Game& g) {
  auto& w = g.world;
  FreeHero(g);
  w.CakeRedraw = 1;
  w.CakeFlying = 0;
}

void Splat(Game& g, const char* picture) {
  LoadImageFile(g, picture, Bank::Small, 0);
  Land(g);
}

void HitMice(Game& g) {
  auto& w = g.world;
  if (w.CurrentRoom != 1) return;
  if (w.BackMouseStep > 49 && w.CakeX < 200 && w.CakeDirection == 4 && w.CakeY < 250 &&
      w.BackMouseStunned == 0) {
    w.BackMouseStunned = 1;
    // Hit while coming out, it stays in that phase, where its stun count does not
    // run: it stays stunned (and throws no cheese) for the rest of the game.
    w.BackMouseStep = 61;
    Land(g);
  }
  if (w.CakeX > 230 && w.CakeX < 300 && w.FrontMouseStep > 34 && w.CakeDirection == 3 &&
      w.CakeY > 300) {
    w.FrontMouseStunned = 1;
    w.FrontMouseStep = 49;
    Land(g);
    w.CakeY -= 20;
  }
}

// Every wall is tested, even after an earlier test has ended the flight.
void HitWalls(Game& g) {
  auto& w = g.world;
  auto& kit = g.machine.kit();
  const bool bakery = w.CurrentRoom == 0;
  const bool back_room = w.CurrentRoom == 1;
  if ((bakery && w.CakeX > 500) || (back_room && w.CakeX > 370)) {
    Splat(g, "dane/tort2.obr");
    if (bakery) w.CakeX = 540;
    if (back_room) w.CakeX = w.CakeDepth + 390;
  }
  if (w.CakeY < 200) {
    Splat(g, "dane/tort5.obr");
    w.CakeY = 150;
  }
  if ((back_room && w.CakeY > 300) || (bakery && w.CakeY > 400)) {
    Splat(g, "dane/tort7.obr");
    if (back_room) {
      // Below the room's clip: drawn at once, then lifted so that the move below
      // brings a downward cake back to 349.
      w.CakeY = 349;
      FullScreenClip(kit);
      PutSmallImage(g, 0, w.CakeX, w.CakeY);
      BackRoomClip(kit);
      w.CakeY = 329;
    }
    if (bakery) w.CakeY = 440;
  }
  if ((bakery && w.CakeX < 250) || (back_room && w.CakeX < 120)) {
    Splat(g, "dane/tort3.obr");
    if (bakery) w.CakeX = 240;
    if (back_room) w.CakeX = 100 - w.CakeDepth / 2 - w.CakeDepth / 4;
  }
}

void FlyCake(Game& g) {
  auto& w = g.world;
  HitMice(g);
  HitWalls(g);
  if (w.HeroAction == 0 && SoundEffectsOn(g)) PlayClip(g, "dane/tort.wav", 11000);
  if (w.CakeDirection == 1) w.CakeX += 20;
  if (w.CakeDirection == 2) w.CakeX -= 20;
  if (w.CakeDirection == 3) w.CakeY += 20;
  if (w.CakeDirection == 4) w.CakeY -= 20;
  PutSmallImage(g, 0, w.CakeX, w.CakeY);
}

struct CakeThrowSet {
  float direction, dx, dy;
  const char* hero;
  const char* cake;
};

// By facing: right, left, down, up.
constexpr CakeThrowSet kThrowSets[4] = {
    {1, 450, 340, "dane/kuchas52.ani", "dane/tort.obr"},
    {2, 350, 340, "dane/kuchas53.ani", "dane/tort1.obr"},
    {3, 400, 330, "dane/kuchas55.ani", "dane/tort6.obr"},
    {4, 430, 300, "dane/kuchas54.ani", "dane/tort4.obr"},
};

void StartThrow(Game& g) {
  auto& w = g.world;
  for (int facing = 0; facing < 4; ++facing) {
    if (w.HeroFacing != static_cast<float>(facing)) continue;
    const CakeThrowSet& set = kThrowSets[facing];
    w.CakeX = w.HeroX + set.dx;
    w.CakeY = w.HeroY + set.dy;
    w.CakeDirection = set.direction;
    LoadImageFile(g, set.hero, Bank::Large, 0);
    LoadImageFile(g, set.cake, Bank::Small, 0);
  }
}

void ThrowCake(Game& g) {
  auto& w = g.world;
  w.ThrowStep += 1;
  if (w.ThrowStep == 1) StartThrow(g);
  if (w.ThrowStep == 1 || w.ThrowStep == 2) DrawHeroFrame(g, kHeroFrame2);
  if (w.ThrowStep == 3) DrawHeroFrame(g, kHeroFrame1);
  if (w.ThrowStep == 4) DrawHeroFrame(g, kHeroFrame3);
  if (w.ThrowStep > 4) {
    w.ThrowStep = 0;
    w.HeroAction = 10;  // the hero walks again; the cake first moves in the next step
    w.WalkPhase = 4;
    w.CakeState = 10;
    w.CakeDepth = w.HeroY + 100;
    w.CakeFlying = 1;
  }
}

}  // namespace

void UpdateCakeThrow(Game& g) {
  auto& w = g.world;
  auto& kit = g.machine.kit();
  if (w.CakeRedraw == 1) {
    w.CakeRedraw = 0;
    FullScreenClip(kit);
    PutSmallImage(g, 0, w.CakeX, w.CakeY);
    if (w.CurrentRoom == 1) BackRoomClip(kit);
  }
  if (w.HeroAction == 2 && w.CakeState == 11) w.HeroAction = 0;  // no cake in hand
  if (w.CakeFlying == 1 && w.CakeState == 11) FlyCake(g);
  if (w.HeroAction == 2 && w.CakeState == 2) ThrowCake(g);
}

void CheckFlightTimeout(Game& g) {
  auto& w = g.world;
  if (w.FlightSteps > 15) {
    FreeHero(g);
    w.FlightSteps = 0;
    // Only a cake stopped in mid-air is drawn again: after a roll's cool-down byte 0
    // of the small bank holds the roll, and (CakeX, CakeY) is no place of it.
    if (w.CakeFlying == 1) w.CakeRedraw = 1;
    w.CakeFlying = 0;
  }
  if (w.HeroAction == 10) w.FlightSteps += 1;
  if (w.HeroAction == 0) w.FlightSteps = 0;
}

void UpdateCakeCarrying(Game& g) {
  auto& w = g.world;
  if (w.CakeState == 1) {
    // A roll's throw that a fright stopped would carry over into the cake's first
    // throw, which shares ThrowStep: it would skip the step that places the cake.
    if (w.HeldItem != 10) {
      w.ThrowStep = 0;
      w.RollLaunched = 0;
    }
    w.CakeState = 2;
    w.HeldItem = 10;  // for good: no more rolls or broom
    w.WalkPhase = 4;
  }
  if (w.CakeState == 10) {
    w.CakeState = 11;
    w.HeldItem = 10;
    w.WalkPhase = 4;
  }
}

}  // namespace game
