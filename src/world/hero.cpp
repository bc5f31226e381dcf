#include "world/hero.h"

#include <algorithm>
#include <array>

#include "game/game.h"
#include "game/sprites.h"

namespace game {
namespace {

// Frame files of a stride, by facing (right, left, down, up), in the order they are
// tested: nothing held, the broom, the cake in hand (CakeState 2), the cake thrown
// (CakeState 11).
struct StrideFiles {
  const char* empty;
  const char* broom;
  const char* cake_held;
  const char* cake_thrown;
};

constexpr std::array<StrideFiles, 4> kFirstFiles{{
    {"dane/kuchasz1.ani", "dane/kuchas12.ani", "dane/kuchas43.ani", "dane/kuchas35.ani"},
    {"dane/kuchasz3.ani", "dane/kuchas14.ani", "dane/kuchas45.ani", "dane/kuchas37.ani"},
    {"dane/kuchasz4.ani", "dane/kuchas16.ani", "dane/kuchas47.ani", "dane/kuchas39.ani"},
    {"dane/kuchasz7.ani", "dane/kuchas18.ani", "dane/kuchas49.ani", "dane/kuchas41.ani"},
}};
constexpr std::array<StrideFiles, 4> kSecondFiles{{
    {"dane/kuchasz.ani", "dane/kuchas11.ani", "dane/kuchas42.ani", "dane/kuchas34.ani"},
    {"dane/kuchasz2.ani", "dane/kuchas13.ani", "dane/kuchas44.ani", "dane/kuchas36.ani"},
    {"dane/kuchasz5.ani", "dane/kuchas15.ani", "dane/kuchas46.ani", "dane/kuchas38.ani"},
    {"dane/kuchasz6.ani", "dane/kuchas17.ani", "dane/kuchas48.ani", "dane/kuchas40.ani"},
}};

// Every test that holds loads its file, so the last one wins; while the broom is
// being taken or put back none holds and the frames in the bank stay.
void LoadStrideFile(Game& g, const std::array<StrideFiles, 4>& table, bool cake_thrown_first) {
  const auto& w = g.world;
  size_t facing = 0;
  while (facing < table.size() && w.HeroFacing != static_cast<float>(facing)) ++facing;
  if (facing == table.size()) return;
  const StrideFiles& f = table[facing];
  if (w.HeldItem == 0) LoadImageFile(g, f.empty, Bank::Large, 0);
  if (w.HeldItem == 2) LoadImageFile(g, f.broom, Bank::Large, 0);
  if (cake_thrown_first && w.CakeState == 11) LoadImageFile(g, f.cake_thrown, Bank::Large, 0);
  if (w.CakeState == 2) LoadImageFile(g, f.cake_held, Bank::Large, 0);
  if (!cake_thrown_first && w.CakeState == 11) LoadImageFile(g, f.cake_thrown, Bank::Large, 0);
}

// One footstep per half-stride, only with the music off (a clip would cut it).
void Footstep(Game& g, const char* clip) {
  auto& w = g.world;
  if (SoundEffectsOn(g) && w.StepSoundPlayed == 0) {
    PlayClip(g, clip, 18000);
    w.StepSoundPlayed = 1;
  }
}

// A turn restarts the stride at phase 4, where the new direction's frames load.
void Face(WorldState& w, float facing) {
  if (w.HeroFacing != facing) {
    w.HeroFacing = facing;
    w.WalkPhase = 4;
  }
}

}  // namespace

void MoveHero(Game& g) {
  auto& w = g.world;
  // A move against a limit still advances the stride: the hero marks time.
  if (w.MoveRequest == 1) {
    w.WalkPhase += 1;
    w.HeroX += 10;
    w.MoveRequest = 0;
    if (w.CurrentRoom == 0) w.HeroX = std::min(w.HeroX, 85.0f);
    if (w.CurrentRoom == 1) w.HeroX = std::min(w.HeroX, -70.0f);
    Face(w, 0);
  } else if (w.MoveRequest == 2) {
    w.WalkPhase += 1;
    w.HeroX -= 10;
    w.MoveRequest = 0;
    if (w.CurrentRoom == 0) w.HeroX = std::max(w.HeroX, -150.0f);
    if (w.CurrentRoom == 1) w.HeroX = std::max(w.HeroX, -280.0f);
    Face(w, 1);
  } else if (w.MoveRequest == 3) {
    w.WalkPhase += 1;
    w.HeroY += 10;
    w.MoveRequest = 0;
    if (w.CurrentRoom == 1) w.HeroY = std::min(w.HeroY, 20.0f);
    if (w.CurrentRoom == 0) w.HeroY = std::min(w.HeroY, 30.0f);
    Face(w, 2);
  } else if (w.MoveRequest == 4) {
    w.WalkPhase += 1;
    w.HeroY -= 10;
    w.MoveRequest = 0;
    w.HeroY = std::max(w.HeroY, -120.0f);
    Face(w, 3);
  }
}

void AnimateHero(Game& g) {
  auto& w = g.world;
  if (w.HeroAction != 0 && w.HeroAction != 10) return;
  if (w.WalkPhase < 1) w.WalkPhase = 1;
  const float phase = w.WalkPhase;
  if (phase == 1) {
    DrawHeroFrame(g, kHeroFrame1);
    Footstep(g, "dane/krok1.wav");
  } else if (phase == 2) {
    DrawHeroFrame(g, kHeroFrame2);
  } else if (phase == 3) {
    DrawHeroFrame(g, kHeroFrame3);
    w.StepSoundPlayed = 0;
  } else if (phase == 4) {
    // A standing hero gets the file again each step; the frames are the same.
    LoadStrideFile(g, kFirstFiles, false);
    DrawHeroFrame(g, kHeroFrame1);
  } else if (phase == 5) {
    DrawHeroFrame(g, kHeroFrame2);
  } else if (phase == 6) {
    DrawHeroFrame(g, kHeroFrame3);
    Footstep(g, "dane/krok2.wav");
  } else if (phase == 7) {
    DrawHeroFrame(g, kHeroFrame2);
  } else if (phase == 8) {
    DrawHeroFrame(g, kHeroFrame1);
    w.StepSoundPlayed = 0;
  } else if (phase == 9) {
    LoadStrideFile(g, kSecondFiles, w.HeroFacing == 3);
    DrawHeroFrame(g, kHeroFrame3);
  } else if (phase == 10) {
    DrawHeroFrame(g, kHeroFrame2);
    w.WalkPhase = 0;
  }
}

}  // namespace game
