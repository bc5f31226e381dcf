#include "shell/menu.h"

#include <string>

#include "game/game.h"
#include "game/scene.h"
#include "game/settings.h"
#include "game/sprites.h"
#include "game/volume.h"
#include "platform/dos/timer.h"
#include "platform/kit/kit.h"
#include "platform/kit/rounding.h"
#include "platform/stop.h"

namespace game {
namespace {

const std::string kEnter = "\r";

struct MenuState {
  float MenuCursor = 3;  // 3 top item .. 0 bottom item
  float InSettingsMenu = 0;
  float MenuKeyDelay = 0;
  float HighlightFalling = 0;
  float HighlightTimer = 0;
};

enum class PassEnd { Continue, ShowMainMenu, StartGame };

void DrawRoll(Game& g, int x, int y) {
  PutSmallImage(g, 0, static_cast<float>(x), static_cast<float>(y));
}

void RestoreMenuBackground(Game& g) { g.machine.kit().RestoreRect(1, 0, 168, g.MenuBackground); }

// One roll per volume step. The bar stops at the screen's right edge, so that a
// hand-edited huge VolumeBar cannot keep the menu drawing forever.
void DrawVolumeBar(Game& g) {
  for (int k = 0; 24.0f * k <= g.settings.VolumeBar + 110 && 400 + 24 * k < 640; ++k) {
    DrawRoll(g, 400 + 24 * k, 400);
  }
}

void DrawMarks(Game& g) {
  if (g.settings.MusicSetting == 0) DrawRoll(g, 500, 300);
  if (g.settings.SoundOff == 0) DrawRoll(g, 500, 200);
}

[[noreturn]] void Quit(Game& g) {
  g.machine.kit().FreeRect(g.MenuBackground);
  CloseClipChannel(g.machine, g.clips);
  TraceScene(g, "menu", "end");
  throw platform::Stop{0, "menu quit"};
}

// The settings menu's sound item: effects off, or on again (any value but 0 counts
// as off here, so a hand-edited one switches to 0).
void SoundItem(Game& g) {
  auto& key = g.CurrentKey;
  auto& set = g.settings;
  if (set.SoundOff == 0) {
    RestoreMenuBackground(g);
    set.SoundOff = 1;
    DrawVolumeBar(g);
    if (set.MusicSetting == 0) DrawRoll(g, 500, 300);
    key.clear();  // so that the next test does not switch it back on
  }
  if (key == kEnter && set.SoundOff != 0) {
    set.SoundOff = 0;
    DrawRoll(g, 500, 200);
  }
}

// One volume step up; past 5 it wraps round to -5.
void VolumeItem(Game& g) {
  auto& set = g.settings;
  set.VolumeBar += 22;
  set.VolumeLevel += 1;
  if (set.VolumeLevel > 5) {
    set.VolumeLevel = -5;
    set.VolumeBar = -100;
    RestoreMenuBackground(g);
  }
  DrawVolumeBar(g);
  ApplyVolumeLevel(g, set.VolumeLevel);
  DrawMarks(g);
}

void OpenSettings(Game& g, MenuState& s) {
  g.CurrentKey.clear();
  s.MenuKeyDelay = 10;
  RestoreMenuBackground(g);
  DrawVolumeBar(g);
  s.InSettingsMenu = 1;
  DrawMarks(g);
  TraceScene(g, "settings-menu", "begin");
}

// On and off in turn; any other value of a hand-edited file switches music on.
void MusicItem(Game& g) {
  auto& set = g.settings;
  set.MusicSetting = set.MusicSetting == 0 ? 20 : 0;
  RestoreMenuBackground(g);
  DrawVolumeBar(g);
  ApplyVolumeLevel(g, set.VolumeLevel);
  DrawMarks(g);
}

void Instructions(Game& g) {
  auto& kit = g.machine.kit();
  TraceScene(g, "instructions", "begin");
  kit.ShowPcx(1, 0, 0, "dane/ins.pcx");
  // The key that ends the wait stays queued: Enter opens the instructions again.
  g.machine.WaitForKey();
  kit.ShowPcx(1, 0, 0, "dane/pocz.pcx");
  TraceScene(g, "instructions", "end");
}

// The Enter actions, tested in their order, each on the state the earlier ones left
// (one that uses up the key leaves the rest out).
PassEnd EnterActions(Game& g, MenuState& s) {
  if (g.CurrentKey != kEnter) return PassEnd::Continue;
  if (SoundEffectsOn(g)) PlayClip(g, "dane/stuk.wav", 11000);
  // Enter on the item at the cursor of the main menu (0) or the settings menu (1).
  const auto chosen = [&](float menu, float cursor) {
    return g.CurrentKey == kEnter && s.InSettingsMenu == menu && s.MenuCursor == cursor;
  };
  if (chosen(1, 3)) SoundItem(g);
  if (chosen(1, 1)) VolumeItem(g);
  if (chosen(0, 2)) OpenSettings(g, s);
  if (chosen(1, 2)) MusicItem(g);
  if (chosen(0, 1)) Instructions(g);
  if (chosen(1, 0)) {
    s.InSettingsMenu = 0;
    TraceScene(g, "settings-menu", "end");
    return PassEnd::ShowMainMenu;
  }
  if (chosen(0, 0)) Quit(g);
  if (chosen(0, 3)) return PassEnd::StartGame;
  return PassEnd::Continue;
}

void ArrowKeys(Game& g, MenuState& s) {
  auto& key = g.CurrentKey;
  if (key.size() == 1) return;
  if (!key.empty()) key = key.substr(key.size() - 1);
  if (key.empty()) return;
  const auto code = static_cast<unsigned char>(key[0]);
  if (code != 72 && code != 80) return;
  if (code == 72 && s.MenuCursor < 3) s.MenuCursor += 1;
  if (code == 80 && s.MenuCursor > 0) s.MenuCursor -= 1;
  if (SoundEffectsOn(g)) PlayClip(g, "dane/huk.wav", 11000);
}

void MenuMusic(Game& g) {
  auto& w = g.world;
  const float now = g.machine.Timer();
  if (!(dos::SecondsElapsed(now, w.MusicTimer) > 2.38f) || g.settings.MusicSetting != 0) return;
  w.MusicTimer = now;
  w.MusicTurn += 1;
  if (w.MusicTurn == 1) PlayClip(g, "dane/muz8.wav", 7420);
  if (w.MusicTurn > 1) {
    PlayClip(g, "dane/muz10.wav", 7420);
    w.MusicTurn = 0;
  }
}

uint8_t DacLevel(float level) { return static_cast<uint8_t>(kit::RoundToKit(level) & 63); }

// The chosen item's colour pulses: grey in the main menu, orange in the submenu.
void Highlight(Game& g, MenuState& s) {
  const float now = g.machine.Timer();
  if (!(dos::SecondsElapsed(now, s.HighlightTimer) > 0.01f)) return;
  s.HighlightTimer = now;
  auto& pp = g.palettes.PulsePalette;
  auto& level = g.world.HighlightLevel;
  const bool main_menu = s.InSettingsMenu == 0;
  for (int c = 252; c <= 255; ++c) {
    pp[3 * c] = 47;
    pp[3 * c + 1] = main_menu ? 47 : 24;
    pp[3 * c + 2] = main_menu ? 47 : 0;
  }
  const int c = 252 + kit::RoundToKit(s.MenuCursor);
  if (s.HighlightFalling == 0) {
    level += 10;
  } else {
    level -= 10;
  }
  if (level > 55) s.HighlightFalling = 1;
  if (level < 5) s.HighlightFalling = 0;
  if (level < 30 && s.InSettingsMenu == 1) s.HighlightFalling = 0;
  if (c >= 252 && c <= 255) {
    pp[3 * c] = DacLevel(level);
    pp[3 * c + 1] = main_menu ? DacLevel(level) : DacLevel(level / 2);
    pp[3 * c + 2] = main_menu ? DacLevel(level) : 0;
  }
  g.machine.kit().SetPaletteRange(pp.data(), 252, 255);
}

PassEnd MenuPass(Game& g, MenuState& s) {
  if (s.MenuKeyDelay > 0) s.MenuKeyDelay -= 1;
  // At exactly 1 the key stays as the delay's start left it: empty.
  if (s.MenuKeyDelay < 1) g.CurrentKey = g.machine.PollKey();
  if (s.MenuKeyDelay > 1) g.CurrentKey.clear();
  PassEnd end = EnterActions(g, s);
  if (end != PassEnd::Continue) return end;
  ArrowKeys(g, s);
  MenuMusic(g);
  Highlight(g, s);
  return PassEnd::Continue;
}

}  // namespace

void RunMenu(Game& g) {
  MenuState s;
  TraceScene(g, "menu", "begin");
  for (;;) {
    // Every showing of the main menu saves the settings, changed or not.
    CloseClipChannel(g.machine, g.clips);
    WriteSettings(g.machine, g.settings);
    g.machine.kit().ShowPcx(1, 0, 0, "dane/pocz.pcx");
    s.MenuCursor = 3;
    s.InSettingsMenu = 0;
    PassEnd end = PassEnd::Continue;
    while (end == PassEnd::Continue) end = MenuPass(g, s);
    if (end == PassEnd::StartGame) break;
  }
  TraceScene(g, "menu", "end");
}

}  // namespace game
