#include "bakery/bakery.h"
#include "game/game.h"
#include "game/mouse.h"
#include "game/roll_icons.h"
#include "game/scene.h"
#include "platform/kit/kit.h"

namespace game {
namespace {

// The first customer's story in 320x200; afterwards the bakery is rebuilt on both
// pages without the block, so the passage is seen open.
void RunFirstVisitStory(Game& g) {
  auto& kit = g.machine.kit();
  auto& w = g.world;
  TraceScene(g, "first-visit", "begin");
  kit.SetMode320x200();
  BuildGamePalette(g);
  w.SequenceFrame = 0;
  for (;;) {
    WaitPast(g, w.SequenceTickTime, 0.1f);
    w.SequenceFrame += 1;
    if (w.SequenceFrame == 1) kit.ShowPcx(1, 0, 0, "dane/film1.pcx");
    if (w.SequenceFrame == 20) kit.ShowPcx(1, 0, 0, "dane/film4.pcx");
    if (w.SequenceFrame == 30) kit.ShowPcx(1, 150, 0, "dane/film3.pcx");
    if (w.SequenceFrame == 32) kit.ShowPcx(1, 150, 0, "dane/film2.pcx");
    if (w.SequenceFrame > 40) break;
  }
  w.PassageOpen = 1;
  w.CustomerClock = -480;
  kit.SetMode640x480();
  BuildGamePalette(g);
  for (int page : {0, 1}) {
    kit.SetDrawPage(page);
    kit.ShowPcx(1, 0, 0, "dane/tlo.pcx");
    DrawRollIcons(g);
    if (w.HeldItem == 0) kit.ShowPcx(1, 176, 368, "dane/miotla1.pcx");
    if (w.HeldItem == 2) kit.ShowPcx(1, 176, 368, "dane/miotla.pcx");
  }
  kit.FreeRect(w.FloorRect);
  kit.FreeRect(w.FloorRectLeft);
  kit.FreeRect(w.FloorRectRight);
  w.FloorRect = static_cast<int16_t>(kit.SaveRect(240, 230, 559, 458));
  w.FloorRectLeft = static_cast<int16_t>(kit.SaveRect(240, 175, 295, 230));
  w.FloorRectRight = static_cast<int16_t>(kit.SaveRect(390, 175, 559, 230));
  RearmMouse(g);
  TraceScene(g, "first-visit", "end");
}

}  // namespace

// Counts the steps between customers; in the back room the clock is held back.
void StepCustomerClock(Game& g) {
  auto& w = g.world;
  if (w.CurrentRoom == 1) w.CustomerClock = -480;
  w.CustomerClock += 1;
  if (w.CustomerClock == -490) w.MusicArmed = 1;
  if (w.CustomerClock == 30 && w.MusicArmed == 1) {
    w.MusicArmed = 0;
    PlayClip(g, "dane/off.wav", 7200);  // cuts the music whatever the settings
  }
}

// A customer at the window: pictures on the step's draw page at fixed clock values;
// the first visit turns into the story when no cockroach of slots 0 to 2 walks.
void StepCustomerVisit(Game& g) {
  auto& kit = g.machine.kit();
  auto& w = g.world;
  if (w.CustomerClock == 25 || w.CustomerClock == 26 ||
      ((w.CustomerClock == 40 || w.CustomerClock == 41) && w.ShortVisit == 1)) {
    kit.ShowPcx(1, 586, 146, "dane/klijet.pcx");
  }
  if (w.CustomerClock == 30 || w.CustomerClock == 31) kit.ShowPcx(1, 600, 217, "dane/klijet2.pcx");
  if (w.CustomerClock >= 30 && w.CustomerClock <= 35) {
    if (w.RoachState[0] == 2 || w.RoachState[1] == 2 || w.RoachState[2] == 2) w.ShortVisit = 1;
    if (w.PassageOpen == 1) w.ShortVisit = 1;
  }
  if (w.CustomerClock == 35 && w.ShortVisit == 0) RunFirstVisitStory(g);
  if ((w.CustomerClock == 35 || w.CustomerClock == 36) && w.ShortVisit == 1) {
    kit.ShowPcx(1, 600, 200, "dane/klijet3.pcx");
    if (w.CustomerClock == 35 && g.settings.SoundOff == 0) PlayClip(g, "dane/kszyk1.wav", 11000);
  }
  if (w.CustomerClock > 45 && w.ShortVisit == 1) {
    kit.ShowPcx(1, 586, 146, "dane/klijet1.pcx");
    if (w.CustomerClock > 46) {
      w.CustomerClock = -500;
      w.ShortVisit = 0;
    }
    if (w.CustomerClock == 46 && g.settings.SoundOff == 0) PlayClip(g, "dane/puk.wav", 11000);
  }
}

}  // namespace game
