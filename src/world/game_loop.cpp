#include "world/game_loop.h"

#include <cstdint>

#include "backroom/backroom.h"
#include "bakery/bakery.h"
#include "platform/dos/timer.h"
#include "platform/kit/kit.h"
#include "platform/kit/rounding.h"
#include "platform/machine.h"
#include "platform/trace.h"
#include "shell/game.h"
#include "world/hero.h"
#include "world/input.h"
#include "world/state_fields.h"

namespace game {
namespace {

int16_t Store(kit::Kit& kit, int x1, int y1, int x2, int y2) {
  return static_cast<int16_t>(kit.SaveRect(x1, y1, x2, y2));
}

void DrawSixRolls(Game& g) {
  for (int k = 0; k <= 5; ++k) {
    g.machine.kit().PutSprite(1, 60, 5 + 24 * k, 5, Frame(g.banks, Bank::Small, 0));
  }
}

void ShowRoom0(Game& g) {
  auto& kit = g.machine.kit();
  kit.ShowPcx(1, 0, 0, "dane/tlo.pcx");
  if (g.world.PassageOpen == 0) kit.ShowPcx(1, 214, 185, "dane/blok.pcx");
  kit.ShowPcx(1, 176, 368, "dane/miotla1.pcx");
}

// The bakery on both pages, the stored background rectangles and the first values
// of the world; MusicTimer, MusicTurn and HighlightLevel go on as the menu left them.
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

  w.RoachState[0] = 1;
  w.RoachX[0] = 500;
  w.RoachY[0] = 250;
  for (int i = 1; i < kRoachSlots; ++i) {
    w.RoachX[i] = 420;
    w.RoachY[i] = 240.0f + 20.0f * static_cast<float>(i);
  }
  LoadImageFile(g, "dane/karaluch.ani", Bank::Medium, 0);

  w.CustomerClock = -400;
  w.MusicArmed = 1;
  w.DanglerMotion = 2;
  w.DanglerY = -20;
  w.HeroX = -100;

  w.RollStripRect = Store(kit, 0, 0, 170, 30);
  if (w.HeldItem < 5) DrawSixRolls(g);

  const int volume = kit::RoundToKit(g.settings.VolumeLevel + 6);
  SetMasterVolume(m, g.driver, volume, volume);

  if (g.MousePresent == 1) {
    kit.DetectMouse();  // re-arms the mouse after the mode change
    kit.MouseEnter();
  }
}

// The bakery's music in two alternating clips; from CustomerClock 6 on the clips are
// still loaded on schedule but no new one starts.
void BackgroundMusic(Game& g, float now) {
  auto& w = g.world;
  if (w.MusicArmed != g.settings.MusicSetting + 1) return;
  if (!(w.CustomerClock > -490 && w.CustomerClock < 20)) return;
  const float interval = w.CurrentRoom == 0 ? 2.4f : 3.1f;
  if (!(dos::SecondsElapsed(now, w.MusicTimer) > interval)) return;
  w.MusicTimer = now;
  w.MusicTurn += 1;
  const bool room0 = w.CurrentRoom == 0;
  if (w.MusicTurn == 1) {
    LoadClip(g, room0 ? "dane/muz1.wav" : "dane/muz3.wav");
  } else if (w.MusicTurn > 1) {
    LoadClip(g, room0 ? "dane/muz2.wav" : "dane/muz4.wav");
    w.MusicTurn = 0;
  } else {
    return;
  }
  if (w.CustomerClock < 6) StartClip(g, 5410);
}

void TraceStep(Game& g, uint64_t n) {
  auto& trace = g.machine.trace();
  if (!trace.enabled()) return;
  if (!g.machine.options().trace_state) {
    trace.Emit("step", {{"n", n}});
    return;
  }
  std::vector<std::pair<std::string, platform::TraceValue>> fields;
  fields.emplace_back("n", platform::TraceValue(n));
  for (auto& field : WorldStateFields(g.world)) fields.push_back(std::move(field));
  trace.Emit("step", fields);
}

// One game step: the blocks in their fixed order, each testing its own condition.
void RunStep(Game& g) {
  auto& w = g.world;
  FlipPages(g);
  RedrawRollStrip(g);
  EraseDanglerThread(g);
  StepOvenFlicker(g);
  MoveHero(g);
  UpdateBroomCorner(g);
  WalkIntoBakery(g);
  RunReturnEvent(g);
  RunOvenSequence(g);
  WalkIntoBackRoom(g);
  StepCustomerClock(g);
  ReadStepKey(g);
  StepCustomerVisit(g);
  UpdateRoaches(g);
  UpdateBackMouse(g);
  CheckDanglerFright(g);
  UpdateFrontMouse(g);
  PulseEmptyBasket(g);
  RunStartleScene(g);
  FlyRoll(g);
  UpdateCakeThrow(g);
  RunStoreroomDoor(g);
  SweepBroom(g);
  CheckFlightTimeout(g);
  ThrowRoll(g);
  UpdateCakeCarrying(g);
  AnimateHero(g);
  UpdateDangler(g);
  ApplyStepKey(g);
  // In the bakery the step ends here.
  if (w.CurrentRoom != 1) return;
  UpdateCheese(g);
  if (w.FrontCheeseHit == 1 && w.BackCheeseHit == 1) RunFinalFilm(g);
}

}  // namespace

void FlipPages(Game& g) {
  auto& kit = g.machine.kit();
  auto& w = g.world;
  w.PageToggle += 1;
  if (w.PageToggle == 1) {
    kit.SetDrawPage(1);
    kit.ShowPage(0, 0, 0);
  }
  if (w.PageToggle > 1) {
    w.PageToggle = 0;
    kit.SetDrawPage(0);
    kit.ShowPage(0, 0, 1);
  }
}

void RunGame(Game& g) {
  g.machine.trace().Emit("scene", {{"name", "game"}, {"phase", "begin"}});
  SetUpGame(g);
  uint64_t steps = 0;
  for (;;) {
    // One timer reading per pass, taken before the keyboard: a key that comes with a
    // new tick is then read by the pass, not lost to the step's own read.
    const float now = g.machine.Timer();
    ReadPassInput(g);  // Esc ends the game here, through the closing sequence
    BackgroundMusic(g, now);
    if (!(dos::SecondsElapsed(now, g.world.StepTimer) > 0.1f)) continue;
    g.world.StepTimer = now;
    TraceStep(g, ++steps);
    RunStep(g);
  }
}

}  // namespace game
