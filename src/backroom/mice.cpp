#include <string>

#include "backroom/backroom.h"
#include "game/game.h"
#include "game/mouse.h"
#include "game/scene.h"
#include "platform/kit/kit.h"

namespace game {
namespace {

constexpr int kBackMouseX = 104, kBackMouseY = 189;
constexpr int kFrontMouseX = 244, kFrontMouseY = 350;

void ShowBackMouse(Game& g, const std::string& picture) {
  g.machine.kit().ShowPcx(1, kBackMouseX, kBackMouseY, picture);
}

void ShowFrontMouse(Game& g, const char* picture) {
  g.machine.kit().ShowPcx(1, kFrontMouseX, kFrontMouseY, picture);
}

// The back room's floor patch, clean on this page before anything is drawn over it.
void RestoreFloor(Game& g) { g.machine.kit().RestoreRect(1, 97, 180, g.world.FloorRect); }

// The close-up of the key: 14 pictures five times, the fanfare from the 30th frame.
void RunKeyScene(Game& g) {
  auto& w = g.world;
  auto& kit = g.machine.kit();
  TraceScene(g, "key", "begin");
  w.StoreroomKey = 1;
  w.BothStunnedSteps = 1;
  kit.SetDrawPage(0);
  kit.ShowPage(0, 0, 0);
  kit.SetClipRect(0, 0, 639, 479);
  kit.ShowPcx(1, 0, 0, "dane/kuczy.pcx");
  g.machine.WaitForKey();  // the key stays queued for the loop
  kit.SetMode320x200();
  BuildGamePalette(g);
  w.SequenceFrame = 0;
  kit.DrawText(1, 60, 0, "Masz klucz do magazynku.", 55, 150);
  LoadClip(g, "dane/fanfara.wav");
  for (;;) {
    WaitPast(g, w.SequenceTickTime, 0.1f);
    w.SequenceFrame += 1;
    for (int frame = 1; frame <= 14; ++frame) {
      if (w.SequenceFrame == static_cast<float>(frame)) {
        kit.ShowPcx(1, 120, 50, "dane/klucz" + std::to_string(frame + 2) + ".pcx");
      }
    }
    if (w.SequenceFrame == 14) {
      w.SequenceFrame = 0;
      w.SequenceRepeats += 1;
    }
    if (w.SequenceRepeats == 2 && w.SequenceFrame == 2 && g.settings.SoundOff == 0)
      StartClip(g, 8000);
    if (w.SequenceRepeats > 4) break;
  }
  kit.SetMode640x480();
  BuildGamePalette(g);
  kit.SetDrawPage(0);
  kit.ShowPcx(1, 0, 0, "dane/tlo1.pcx");
  kit.FreeRect(w.RollStripRect);
  w.RollStripRect = static_cast<int16_t>(kit.SaveRect(0, 0, 170, 30));
  kit.SetDrawPage(1);
  kit.ShowPcx(1, 0, 0, "dane/tlo1.pcx");
  kit.FreeRect(w.FloorRect);
  w.FloorRect = static_cast<int16_t>(kit.SaveRect(97, 180, 410, 347));
  kit.SetClipRect(0, 0, 639, 347);
  RearmMouse(g);
  TraceScene(g, "key", "end");
}

// Going back in: mych6 .. mych at steps 60 .. 66; step 59 shows nothing.
void BackMouseGoingBack(Game& g) {
  auto& w = g.world;
  w.DanglerRest = 40;
  RestoreFloor(g);
  if (w.BackMouseStunned == 0) {
    const float step = w.BackMouseStep;
    for (int s = 60; s <= 65; ++s) {
      if (step == static_cast<float>(s))
        ShowBackMouse(g, "dane/mych" + std::to_string(66 - s) + ".pcx");
    }
    if (step == 66) ShowBackMouse(g, "dane/mych.pcx");
    if (step == 67) {
      w.BackMouseStep = 0;
      w.BackMouseReturning = 0;
    }
    w.BackMouseStep += 1;
  } else {
    ShowBackMouse(g, "dane/mych10.pcx");
    // Once the key is found the mouse stays stunned.
    if (w.StoreroomKey == 0) w.BackMouseStunSteps += 1;
    if (w.BackMouseStunSteps > 60) {
      w.BackMouseStunned = 0;
      w.BackMouseStunSteps = 0;
    }
  }
}

// Coming out: mych1 .. mych9 at steps 50 .. 58.
void BackMouseComingOut(Game& g) {
  auto& w = g.world;
  w.DanglerRest = 40;
  RestoreFloor(g);
  if (w.BackMouseStunned == 0) {
    for (int s = 50; s <= 58; ++s) {
      if (w.BackMouseStep == static_cast<float>(s))
        ShowBackMouse(g, "dane/mych" + std::to_string(s - 49) + ".pcx");
    }
    if (w.BackMouseStep == 58) w.BackMouseReturning = 1;
    w.BackMouseStep += 1;
  } else {
    ShowBackMouse(g, "dane/mych10.pcx");
  }
}

}  // namespace

void UpdateBackMouse(Game& g) {
  auto& w = g.world;
  const bool back_room = w.CurrentRoom == 1;
  if (back_room && w.BackMouseStep < 50) {
    RestoreFloor(g);
    w.DanglerRest = 40;  // keeps the dangler at rest in the back room
    w.BackMouseStep += 1;
  }
  // Counted in both rooms and never reset before the key: separate overlaps add up.
  if (w.BackMouseStunned == 1 && w.FrontMouseStunned == 1 && w.StoreroomKey == 0)
    w.BothStunnedSteps += 1;
  if (back_room && w.BackMouseStunned == 1 && w.FrontMouseStunned == 1 && w.BothStunnedSteps > 10) {
    RunKeyScene(g);
  }
  if (back_room && w.BackMouseReturning == 1) BackMouseGoingBack(g);
  if (back_room && w.BackMouseStep > 49 && w.BackMouseReturning == 0) BackMouseComingOut(g);
}

// The front mouse lies below the room's clip and outside the restored patch, so
// each picture stays on its page until the next one is drawn there.
void UpdateFrontMouse(Game& g) {
  auto& w = g.world;
  auto& kit = g.machine.kit();
  if (w.CurrentRoom != 1) return;
  if (w.FrontMouseStunned == 0) w.FrontMouseStep += 1;
  if (!(w.FrontMouseStep > 30)) return;
  kit.SetClipRect(0, 0, 639, 479);
  if (w.FrontMouseStunned == 0) {
    const float step = w.FrontMouseStep;
    if (step == 34) ShowFrontMouse(g, "dane/mycz1.pcx");
    if (step == 35) ShowFrontMouse(g, "dane/mycz2.pcx");
    if (step == 36) ShowFrontMouse(g, "dane/mycz3.pcx");
    if (step == 37) ShowFrontMouse(g, "dane/mycz4.pcx");
    if (step == 38 || step == 39) ShowFrontMouse(g, "dane/mycz5.pcx");
    if (step == 49) ShowFrontMouse(g, "dane/mycz4.pcx");
    if (step == 50) ShowFrontMouse(g, "dane/mycz3.pcx");
    if (step == 51) ShowFrontMouse(g, "dane/mycz2.pcx");
    if (step == 52) ShowFrontMouse(g, "dane/mycz1.pcx");
    if (step == 53 || step == 54) ShowFrontMouse(g, "dane/mycz.pcx");
    if (step == 54) {
      w.FrontMouseStep = 0;
      w.FrontCheese.ThrownThisCycle = 0;
      w.FrontCheese.Progress = 0;
    }
  } else {
    if (w.StoreroomKey == 0) w.FrontMouseStunSteps += 1;
    if (w.FrontMouseStunSteps > 60) {
      w.FrontMouseStunned = 0;
      w.FrontMouseStunSteps = 0;
    }
    if (w.FrontMouseStunned == 1) ShowFrontMouse(g, "dane/mycz6.pcx");
  }
  kit.SetClipRect(0, 0, 639, 347);
}

}  // namespace game
