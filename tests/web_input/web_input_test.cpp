#include "platform/host/web_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/dos/keyboard.h"
#include "platform/host/web_keymap.h"

namespace host {
namespace {

using Kind = InputEvent::Kind;

struct KeyCase {
  std::string_view code;
  bool shifted;
  std::optional<KeyCode> want;
};

TEST(WebKeymap, MapsTheBrowsersCodesToPcKeys) {
  const KeyCase cases[] = {
      {"KeyA", false, KeyCode{'a', 0x1E}},
      {"KeyA", true, KeyCode{'A', 0x1E}},
      {"KeyM", false, KeyCode{'m', 0x32}},
      {"Digit1", true, KeyCode{'!', 0x02}},
      {"Enter", false, KeyCode{13, 0x1C}},
      {"NumpadEnter", false, KeyCode{13, 0x1C}},
      {"Escape", false, KeyCode{27, 0x01}},
      {"Space", false, KeyCode{' ', 0x39}},
      {"Backspace", false, KeyCode{8, 0x0E}},
      {"Tab", false, KeyCode{9, 0x0F}},
      {"Tab", true, KeyCode{0, 0x0F}},
      {"ArrowUp", false, KeyCode{0, 0x48}},
      {"ArrowDown", false, KeyCode{0, 0x50}},
      {"ArrowLeft", false, KeyCode{0, 0x4B}},
      {"ArrowRight", true, KeyCode{0, 0x4D}},
      {"Numpad6", false, KeyCode{0, 0x4D}},
      {"F1", false, KeyCode{0, 0x3B}},
      {"F12", false, KeyCode{0, 0x86}},
      {"ShiftLeft", false, std::nullopt},
      {"AltRight", false, std::nullopt},
      {"", false, std::nullopt},
      {"KeyA ", false, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PcKeyFromDomCode(c.code, c.shifted), c.want) << c.code << " shifted " << c.shifted;
  }
}

// The same names as the input script's: a key pressed in the page is the key a
// script names.
TEST(WebKeymap, AgreesWithTheScriptsKeyNames) {
  const std::pair<std::string_view, std::string_view> pairs[] = {
      {"Enter", "Enter"},      {"Esc", "Escape"},
      {"Space", "Space"},      {"Up", "ArrowUp"},
      {"Down", "ArrowDown"},   {"Left", "ArrowLeft"},
      {"Right", "ArrowRight"}, {"Backspace", "Backspace"},
      {"Tab", "Tab"},          {"F5", "F5"},
      {"7", "Digit7"},         {"q", "KeyQ"},
  };
  for (const auto& [name, code] : pairs) {
    EXPECT_EQ(PcKeyFromDomCode(code, false), dos::KeyFromName(name)) << name;
  }
  EXPECT_EQ(PcKeyFromDomCode("KeyQ", true), dos::KeyFromName("Q"));
}

DomKey Key(std::string_view code, std::string_view key = "") {
  DomKey k;
  k.code = code;
  k.key = key;
  return k;
}

TEST(WebInput, AKeyGoesDownAndUpOnceAndStopsTheBrowser) {
  WebInput input(true);
  std::vector<InputEvent> out;
  EXPECT_TRUE(input.KeyDown(Key("ArrowRight", "ArrowRight"), out).prevent_default);
  DomKey repeat = Key("ArrowRight", "ArrowRight");
  repeat.repeat = true;
  // The browser's repeat is not the game's: the keyboard layer repeats on its clock.
  EXPECT_TRUE(input.KeyDown(repeat, out).prevent_default);
  EXPECT_TRUE(input.KeyUp(Key("ArrowRight", "ArrowRight"), out).prevent_default);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].kind, Kind::KeyDown);
  EXPECT_EQ(out[0].key, (KeyCode{0, 0x4D}));
  EXPECT_EQ(out[1].kind, Kind::KeyUp);
  EXPECT_EQ(out[1].key.scan, 0x4D);
}

TEST(WebInput, CapsLockTurnsLettersRoundAsTheBrowserReportsThem) {
  WebInput input(true);
  std::vector<InputEvent> out;
  input.KeyDown(Key("KeyM", "M"), out);  // Caps Lock on, no Shift
  DomKey shifted = Key("KeyM", "m");     // Caps Lock and Shift
  shifted.shift = true;
  input.KeyDown(shifted, out);
  DomKey digit = Key("Digit2", "@");
  digit.shift = true;
  input.KeyDown(digit, out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].key.ascii, 'M');
  EXPECT_EQ(out[1].key.ascii, 'm');
  EXPECT_EQ(out[2].key.ascii, '@');
}

TEST(WebInput, FullScreenShortcutsAreTheHostsKeyDownAndUp) {
  WebInput input(true);
  std::vector<InputEvent> out;
  const KeyVerdict f11 = input.KeyDown(Key("F11", "F11"), out);
  EXPECT_TRUE(f11.toggle_fullscreen);
  EXPECT_TRUE(f11.prevent_default);
  EXPECT_TRUE(input.KeyUp(Key("F11", "F11"), out).prevent_default);
  DomKey alt_enter = Key("Enter", "Enter");
  alt_enter.alt = true;
  EXPECT_TRUE(input.KeyDown(alt_enter, out).toggle_fullscreen);
  alt_enter.repeat = true;
  EXPECT_FALSE(input.KeyDown(alt_enter, out).toggle_fullscreen);
  input.KeyUp(Key("Enter", "Enter"), out);
  EXPECT_TRUE(out.empty());
  // Enter without Alt is the game's again.
  EXPECT_FALSE(input.KeyDown(Key("Enter", "Enter"), out).toggle_fullscreen);
  EXPECT_EQ(out.size(), 1u);
}

TEST(WebInput, TheBrowsersOwnKeysStayTheBrowsers) {
  WebInput input(true);
  std::vector<InputEvent> out;
  DomKey reload = Key("KeyR", "r");
  reload.ctrl = true;
  EXPECT_FALSE(input.KeyDown(reload, out).prevent_default);
  DomKey meta = Key("KeyW", "w");
  meta.meta = true;
  EXPECT_FALSE(input.KeyDown(meta, out).prevent_default);
  EXPECT_TRUE(out.empty());
  // F5 and F12 reach the game and still reload or open the tools; a modifier alone
  // queues nothing and stays the browser's.
  EXPECT_FALSE(input.KeyDown(Key("F5", "F5"), out).prevent_default);
  EXPECT_FALSE(input.KeyDown(Key("ShiftLeft", "Shift"), out).prevent_default);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].key.scan, 0x3F);
}

TEST(WebInput, LosingTheFocusLetsGoOfEveryHeldKey) {
  WebInput input(true);
  std::vector<InputEvent> out;
  input.KeyDown(Key("ArrowLeft", "ArrowLeft"), out);
  input.KeyDown(Key("Space", " "), out);
  input.KeyUp(Key("Space", " "), out);
  out.clear();
  input.FocusLost(out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, Kind::KeyUp);
  EXPECT_EQ(out[0].key.scan, 0x4B);
  // The key-up the browser sends later is not a second one.
  out.clear();
  input.KeyUp(Key("ArrowLeft", "ArrowLeft"), out);
  EXPECT_TRUE(out.empty());
}

TEST(WebInput, MouseButtonsAndMotionUnlessTheMouseIsOff) {
  WebInput input(true);
  std::vector<InputEvent> out;
  input.MouseButton(0, true, out);
  input.MouseButton(2, true, out);
  input.MouseButton(1, false, out);
  input.MouseButton(3, true, out);  // back button: none of the game's
  input.MouseMotion(0, 0, out);
  input.MouseMotion(-3, 4, out);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].button, 0);
  EXPECT_TRUE(out[0].down);
  EXPECT_EQ(out[1].button, 1);  // right
  EXPECT_EQ(out[2].button, 2);  // middle
  EXPECT_FALSE(out[2].down);
  EXPECT_EQ(out[3].kind, Kind::MouseMotion);
  EXPECT_EQ(out[3].dx, -3);
  EXPECT_EQ(out[3].dy, 4);

  WebInput no_mouse(false);
  out.clear();
  no_mouse.MouseButton(0, true, out);
  no_mouse.MouseMotion(5, 5, out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace host
