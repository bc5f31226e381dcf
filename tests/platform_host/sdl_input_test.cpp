#include "platform/host/sdl_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

using Kind = InputEvent::Kind;

SDL_Event Key(Uint32 type, SDL_Scancode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event Motion(int dx, int dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.xrel = dx;
  e.motion.yrel = dy;
  return e;
}

SDL_Event Button(Uint32 type, Uint8 button) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  return e;
}

TEST(InputTranslator, KeysGoDownOnceAndComeUpWithTheirScanCode) {
  InputTranslator input(true);
  std::vector<InputEvent> out;
  input.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN), out);
  input.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_NONE, 1), out);  // SDL's repeat
  input.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_M, KMOD_LSHIFT), out);
  input.Translate(Key(SDL_KEYUP, SDL_SCANCODE_RETURN), out);
  input.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT), out);  // no PC key of its own
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].kind, Kind::KeyDown);
  EXPECT_EQ(out[0].key, (KeyCode{13, 0x1C}));
  EXPECT_EQ(out[1].kind, Kind::KeyDown);
  EXPECT_EQ(out[1].key, (KeyCode{'M', 0x32}));
  EXPECT_EQ(out[2].kind, Kind::KeyUp);
  EXPECT_EQ(out[2].key.scan, 0x1C);
}

TEST(InputTranslator, CapsLockTurnsRoundShiftForLettersOnly) {
  InputTranslator input(true);
  std::vector<InputEvent> out;
  input.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_M, KMOD_CAPS), out);
  input.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_M, KMOD_CAPS | KMOD_RSHIFT), out);
  input.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_1, KMOD_CAPS), out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].key.ascii, 'M');
  EXPECT_EQ(out[1].key.ascii, 'm');
  EXPECT_EQ(out[2].key.ascii, '1');
}

TEST(InputTranslator, FullScreenShortcutsNeverReachTheGame) {
  InputTranslator input(true);
  std::vector<InputEvent> out;
  EXPECT_EQ(input.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT), out),
            HostAction::ToggleFullscreen);
  EXPECT_EQ(input.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT, 1), out),
            HostAction::None);  // held: toggles once
  EXPECT_EQ(input.Translate(Key(SDL_KEYUP, SDL_SCANCODE_RETURN), out), HostAction::None);
  EXPECT_EQ(input.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_F11), out), HostAction::ToggleFullscreen);
  EXPECT_EQ(input.Translate(Key(SDL_KEYUP, SDL_SCANCODE_F11), out), HostAction::None);
  EXPECT_TRUE(out.empty());
  // Enter without Alt is the game's again.
  input.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN), out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, Kind::KeyDown);
}

// F12 (a screenshot) and Ctrl+F10 (the pointer let go) are the window's: neither
// their key-down nor their key-up reaches the game; F10 alone is the game's.
TEST(InputTranslator, TheWindowsOwnKeysNeverReachTheGame) {
  const struct {
    SDL_Scancode code;
    Uint16 mod;
    HostAction action;
    size_t game_events;  // key-down and key-up
  } cases[] = {
      {SDL_SCANCODE_F12, KMOD_NONE, HostAction::Screenshot, 0},
      {SDL_SCANCODE_F12, KMOD_LSHIFT, HostAction::Screenshot, 0},
      {SDL_SCANCODE_F10, KMOD_LCTRL, HostAction::ReleasePointer, 0},
      {SDL_SCANCODE_F10, KMOD_RCTRL, HostAction::ReleasePointer, 0},
      {SDL_SCANCODE_F10, KMOD_NONE, HostAction::None, 2},
  };
  for (const auto& c : cases) {
    InputTranslator input(true);
    std::vector<InputEvent> out;
    EXPECT_EQ(input.Translate(Key(SDL_KEYDOWN, c.code, c.mod), out), c.action) << c.code;
    EXPECT_EQ(input.Translate(Key(SDL_KEYDOWN, c.code, c.mod, 1), out), HostAction::None);
    EXPECT_EQ(input.Translate(Key(SDL_KEYUP, c.code), out), HostAction::None);
    EXPECT_EQ(out.size(), c.game_events) << c.code;
  }
}

TEST(InputTranslator, LosingFocusLetsGoOfHeldKeys) {
  InputTranslator input(true);
  std::vector<InputEvent> out;
  input.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT), out);
  input.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE), out);
  input.Translate(Key(SDL_KEYUP, SDL_SCANCODE_SPACE), out);
  out.clear();
  EXPECT_EQ(input.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST), out), HostAction::FocusLost);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, Kind::KeyUp);
  EXPECT_EQ(out[0].key.scan, 0x4D);
  out.clear();
  EXPECT_EQ(input.Translate(Window(SDL_WINDOWEVENT_FOCUS_GAINED), out), HostAction::FocusGained);
  EXPECT_EQ(input.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST), out), HostAction::FocusLost);
  EXPECT_TRUE(out.empty());
}

TEST(InputTranslator, MouseMotionAndButtons) {
  InputTranslator input(true);
  std::vector<InputEvent> out;
  input.Translate(Motion(3, -2), out);
  input.Translate(Motion(0, 0), out);
  input.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), out);
  input.Translate(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), out);
  input.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE), out);
  input.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1), out);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].kind, Kind::MouseMotion);
  EXPECT_EQ(out[0].dx, 3);
  EXPECT_EQ(out[0].dy, -2);
  const struct {
    int button;
    bool down;
  } want[] = {{0, true}, {1, false}, {2, true}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(out[i + 1].kind, Kind::MouseButton);
    EXPECT_EQ(out[i + 1].button, want[i].button);
    EXPECT_EQ(out[i + 1].down, want[i].down);
  }
}

TEST(InputTranslator, WithoutMouseOnlyKeysAndQuitPass) {
  InputTranslator input(false);
  std::vector<InputEvent> out;
  input.Translate(Motion(3, 4), out);
  input.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), out);
  input.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), out);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  input.Translate(quit, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].key, (KeyCode{27, 0x01}));
  EXPECT_EQ(out[1].kind, Kind::Quit);
}

TEST(InputTranslator, WindowChangesAskForARedraw) {
  InputTranslator input(true);
  std::vector<InputEvent> out;
  for (const Uint8 what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
    EXPECT_EQ(input.Translate(Window(what), out), HostAction::Redraw) << int(what);
  }
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace host
