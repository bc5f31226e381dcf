#include "shell/program.h"

#include "game/game.h"
#include "game/scene.h"
#include "game/settings.h"
#include "game/settings_on_quit.h"
#include "game/volume.h"
#include "platform/kit/kit.h"
#include "platform/machine.h"
#include "platform/stop.h"
#include "shell/game_loop.h"
#include "shell/intro.h"
#include "shell/menu.h"

namespace game {
namespace {

// The maker's line and the credit line; two strokes make the "e" an "ę" and the
// "l" an "ł" (the kit's font has no Polish letters).
void DrawCredits(kit::Kit& kit) {
  kit.DrawText(1, 60, 0, "Piekarnia 1.0", 40, 4);
  kit.DrawText(1, 60, 0, "Gre napisal zespol Piekarni", 40, 20);
  kit.DrawLine(1, 60, 121, 28, 126, 25);
  kit.DrawLine(1, 60, 60, 31, 62, 32);
}

void StartUp(Game& g) {
  auto& m = g.machine;
  auto& kit = m.kit();
  kit.DetectSvgaChip();
  kit.SetMode320x200();
  int xms_status = 0, xms_free_kb = 0;
  kit.XmsInit(xms_status, xms_free_kb);
  AllocateClipBuffer(m, g.clips);
  AllocateBanks(m, g.banks);
  LoadImageFile(g, "dane/INTRO.ani", Bank::Large, 0);
  ParseBlasterSetting(m, g.driver);
  g.MousePresent = kit.DetectMouse() >= 1 ? 1 : 0;
  BuildGamePalette(g);
  DrawCredits(kit);
  CloseClipChannel(m, g.clips);
  g.settings = ReadSettings(m);
  g.settings_read = true;
  ApplyVolumeLevel(g, g.settings.VolumeLevel);
  SetSpeaker(m, g.driver, 1);
}

void AfterIntro(Game& g) {
  auto& m = g.machine;
  auto& kit = m.kit();
  PlayClip(g, "dane/off.wav", 7200);
  ApplyVolumeLevel(g, 0);
  LoadImageFile(g, "dane/karaluch.ani", Bank::Medium, 0);
  LoadImageFile(g, "dane/kuchasz.ani", Bank::Large, 0);
  LoadImageFile(g, "dane/bula.obr", Bank::Small, 0);
  LoadImageFile(g, "dane/ser.obr", Bank::Small, 2600);
  kit.SetMode640x480();
  BuildGamePalette(g);

  TraceScene(g, "advertisement", "begin");
  kit.ShowPcx(1, 0, 0, "dane/reklama1.pcx");
  // The key stays queued and is the menu's first key: Enter starts a game at once.
  m.WaitForKey();
  TraceScene(g, "advertisement", "end");

  kit.SetDrawPage(0);
  kit.ShowPcx(1, 0, 168, "dane/pocz1.pcx");
  g.MenuBackground = static_cast<int16_t>(kit.SaveRect(0, 168, 639, 479));
}

}  // namespace

void RunProgram(platform::Machine& machine) {
  Game g(machine);
  SaveSettingsOnQuit(g, [&] {
    StartUp(g);
    TraceScene(g, "intro", "begin");
    RunIntro(g);
    TraceScene(g, "intro", "end");
    AfterIntro(g);
    RunMenu(g);
    RunGame(g);
  });
  // Not reached: the game ends in a Stop or a FatalError.
  throw platform::Stop{0, "program returned"};
}

}  // namespace game
