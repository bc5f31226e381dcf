#include "shell/intro.h"

#include "game/game.h"
#include "platform/dos/timer.h"
#include "platform/kit/kit.h"
#include "platform/kit/rounding.h"

namespace game {
namespace {

struct IntroState {
  float IntroZoom = 45, IntroPhase = 0, IntroPicture = 0, IntroDrop = 0, IntroSquash = 0;
  float IntroTimer = 0;  // 0, so that the first tick comes at once
};

// Scales a picture of the large bank into byte 0 of the medium bank and draws it.
void DrawScaled(Game& g, uint32_t picture, float width, float height, float x, float y) {
  auto& kit = g.machine.kit();
  kit.ResizeImage(kit::RoundToKit(width), kit::RoundToKit(height),
                  Frame(g.banks, Bank::Large, picture),
                  Area(g.banks, Bank::Medium, 0, kMediumBankBytes));
  kit.PutImage(1, kit::RoundToKit(x), kit::RoundToKit(y), Frame(g.banks, Bank::Medium, 0));
}

// One tick of the intro; false when the intro is over.
bool IntroTick(Game& g, IntroState& s) {
  const bool sound = g.settings.SoundOff == 0;
  if (s.IntroZoom == 44 && sound) PlayClip(g, "dane/WIATR2.wav", 8000);
  s.IntroZoom -= 1;
  if (s.IntroZoom < 0 && s.IntroPhase < 8) s.IntroZoom = 0;
  if (s.IntroZoom < 0 && s.IntroPicture == 1) s.IntroZoom = 0;
  if (s.IntroZoom < 1 && s.IntroPhase == 0) {
    s.IntroPhase = 1;
    s.IntroZoom = 0;
    if (sound) PlayClip(g, "dane/WIATR3.wav", 7400);
  }
  if (s.IntroPhase > 0 && s.IntroPhase < 9) s.IntroPhase += 1;
  if (s.IntroPhase > 8) {
    s.IntroDrop += 5;
    // The black band wiping the sinking picture's trail.
    g.machine.kit().FillRect(1, 0, 0, kit::RoundToKit(s.IntroDrop + 60), 320,
                             kit::RoundToKit(s.IntroDrop + 75 + s.IntroZoom / 3));
  }
  if (s.IntroDrop > 150) s.IntroPhase = 19;
  if (s.IntroDrop > 155 && s.IntroPicture == 1) return false;
  if (s.IntroDrop > 160) {
    s.IntroZoom = 45;
    s.IntroDrop = 0;
    s.IntroPhase = 0;
    s.IntroPicture += 1;
  }
  if (s.IntroPhase < 10 && s.IntroPicture == 0) {
    DrawScaled(g, 0, 154 - 4 * s.IntroZoom, 35 - s.IntroZoom, 75 + 2 * s.IntroZoom,
               80 + s.IntroZoom / 2 + s.IntroDrop);
  }
  if (s.IntroPhase < 10 && s.IntroPicture == 1) {
    if (s.IntroPhase > 8) s.IntroSquash += 1.2f;
    DrawScaled(g, 5600, 315, 35 - s.IntroZoom - s.IntroSquash, 5,
               80 + s.IntroZoom / 2 + s.IntroDrop);
  }
  return true;
}

}  // namespace

void RunIntro(Game& g) {
  IntroState s;
  for (;;) {
    if (!g.machine.PollKey().empty()) return;
    const float now = g.machine.Timer();
    if (!(dos::SecondsElapsed(now, s.IntroTimer) > 0.01f)) continue;
    s.IntroTimer = now;
    if (!IntroTick(g, s)) return;
  }
}

}  // namespace game
