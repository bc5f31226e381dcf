#include "platform/host/sdl_gamepad.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/host/sdl_host.h"

namespace host {
namespace {

using Kind = InputEvent::Kind;

SDL_Event PadButton(SDL_JoystickID pad, int button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(button);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event PadAxis(SDL_JoystickID pad, int axis, int value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = static_cast<Sint16>(value);
  return e;
}

SDL_Event PadRemoved(SDL_JoystickID pad) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = pad;
  return e;
}

// The events as text: "+Enter" for a key going down, "-Enter" for it coming up.
std::string Text(const std::vector<InputEvent>& events) {
  std::string text;
  for (const InputEvent& e : events) {
    const char* name = "?";
    for (const char* candidate : {"Up", "Down", "Left", "Right", "Enter", "Space", "Esc"}) {
      const PcKey* key = FindPcKey(candidate);
      if (key->scan == e.key.scan && (e.kind == Kind::KeyUp || e.key == key->code(false)))
        name = candidate;
    }
    if (!text.empty()) text += ' ';
    text += (e.kind == Kind::KeyDown ? "+" : e.kind == Kind::KeyUp ? "-" : "?");
    text += name;
  }
  return text;
}

// SDL's virtual joystick as a game controller with every button and axis; its
// device index, or -1.
int AttachVirtualPad() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "piekarnia test pad";
  return SDL_JoystickAttachVirtualEx(&desc);
}

std::string Feed(SdlGamepads& pads, const std::vector<SDL_Event>& events) {
  std::vector<InputEvent> out;
  for (const SDL_Event& e : events) EXPECT_TRUE(pads.Handle(e, out));
  return Text(out);
}

TEST(SdlGamepads, ButtonsAreTheGamesKeys) {
  const struct {
    int button;
    const char* keys;  // down then up
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_A, "+Enter -Enter"},
      {SDL_CONTROLLER_BUTTON_B, "+Space -Space"},
      {SDL_CONTROLLER_BUTTON_X, "+Space -Space"},
      {SDL_CONTROLLER_BUTTON_START, "+Esc -Esc"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "+Up -Up"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "+Down -Down"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "+Left -Left"},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "+Right -Right"},
      {SDL_CONTROLLER_BUTTON_Y, ""},
      {SDL_CONTROLLER_BUTTON_BACK, ""},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    SdlGamepads pads(false);
    EXPECT_EQ(Feed(pads, {PadButton(1, c.button, true), PadButton(1, c.button, false)}), c.keys);
  }
}

// A key held by several buttons, sticks or pads goes down once and comes up when the
// last of them lets go: B and X are both Space, the d-pad and the stick both walk.
TEST(SdlGamepads, AKeyHeldTwiceComesUpWithTheLastHolder) {
  SdlGamepads pads(false);
  EXPECT_EQ(Feed(pads, {PadButton(1, SDL_CONTROLLER_BUTTON_B, true),
                        PadButton(1, SDL_CONTROLLER_BUTTON_X, true),
                        PadButton(1, SDL_CONTROLLER_BUTTON_B, false)}),
            "+Space");
  EXPECT_EQ(Feed(pads, {PadButton(1, SDL_CONTROLLER_BUTTON_X, false)}), "-Space");
  EXPECT_EQ(Feed(pads, {PadButton(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true),
                        PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, -30000),
                        PadButton(2, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true),
                        PadButton(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false),
                        PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 0)}),
            "+Left");
  // Pulling out the pad that still holds it lets the key go.
  EXPECT_EQ(Feed(pads, {PadRemoved(2)}), "-Left");
}

// The stick: one direction at a time, taken beyond half its travel and kept down to
// 0.35 of it; leaning further the other way changes the direction.
TEST(SdlGamepads, TheStickWalksOneWayWithHysteresis) {
  const int x = SDL_CONTROLLER_AXIS_LEFTX, y = SDL_CONTROLLER_AXIS_LEFTY;
  const struct {
    int axis, value;
    const char* keys;
  } steps[] = {
      {x, 16000, ""},        // inside the dead zone
      {x, 16384, "+Right"},  // half way
      {x, 12000, ""},        // held down to 0.35
      {x, 11000, "-Right"},  // let go
      {y, -20000, "+Up"},    // up
      {x, -18000, ""},       // leaning left less than up: still up
      {x, -25000, "-Up +Left"}, {y, 0, ""},          {x, 30000, "-Left +Right"},  // straight across
      {x, 0, "-Right"},         {y, 32767, "+Down"}, {y, -32768, "-Down +Up"},
  };
  SdlGamepads pads(false);
  for (const auto& s : steps) {
    SCOPED_TRACE(std::to_string(s.axis) + " " + std::to_string(s.value));
    EXPECT_EQ(Feed(pads, {PadAxis(7, s.axis, s.value)}), s.keys);
  }
  // The right stick and the triggers do not walk.
  EXPECT_EQ(Feed(pads, {PadAxis(7, SDL_CONTROLLER_AXIS_RIGHTX, 32767),
                        PadAxis(7, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767)}),
            "");
}

TEST(SdlGamepads, LosingTheFocusLetsGoOfEverything) {
  SdlGamepads pads(false);
  Feed(pads,
       {PadButton(1, SDL_CONTROLLER_BUTTON_A, true), PadAxis(1, SDL_CONTROLLER_AXIS_LEFTY, 30000)});
  std::vector<InputEvent> out;
  pads.ReleaseAll(out);
  EXPECT_EQ(Text(out), "-Down -Enter");
  out.clear();
  pads.ReleaseAll(out);
  EXPECT_EQ(Text(out), "");
  // Still leaning, the stick walks again with its next movement.
  EXPECT_EQ(Feed(pads, {PadAxis(1, SDL_CONTROLLER_AXIS_LEFTY, 31000)}), "+Down");
}

TEST(SdlGamepads, OtherEventsAreNotThePads) {
  SdlGamepads pads(false);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  std::vector<InputEvent> out;
  EXPECT_FALSE(pads.Handle(key, out));
  EXPECT_TRUE(out.empty());
}

// A pad plugged in while the game runs: SDL's virtual joystick, made a game
// controller, is opened on its device event; its A button is Enter, and pulling it
// out with A held lets Enter go.
TEST(SdlGamepads, AVirtualPadIsPluggedInPressedAndPulledOut) {
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  {
    SdlGamepads pads(true);
    std::vector<InputEvent> out;
    auto pump = [&] {
      pads.Update();
      SDL_PumpEvents();
      SDL_Event e;
      while (SDL_PollEvent(&e) == 1) pads.Handle(e, out);
    };
    pump();
    const int index = AttachVirtualPad();
    ASSERT_GE(index, 0) << SDL_GetError();
    pump();
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr) << "the pad was not opened on its device event";
    ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED), 0);
    pump();
    EXPECT_EQ(Text(out), "+Enter");
    out.clear();
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    pump();
    EXPECT_EQ(Text(out), "-Enter");
  }
  SDL_Quit();
}

// Through the window host (SDL's dummy display): a pad's d-pad reaches the game as
// the arrow key; --no-gamepad starts no game controller subsystem at all.
TEST(SdlGamepads, TheWindowHostHandsOnAPadsKeysUnlessTold) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    HostSettings settings;
    settings.gamepad = false;
    const auto host = MakeSdlHost(settings);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
  }
  // SDL drops pad events while no window has the keyboard focus, and no window ever
  // gets it on the dummy display.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  const auto host = MakeSdlHost(HostSettings{});
  ASSERT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
  const int index = AttachVirtualPad();
  ASSERT_GE(index, 0) << SDL_GetError();
  std::vector<InputEvent> out;
  host->input().PollEvents(out);
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(joystick, nullptr);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_PRESSED);
  out.clear();
  host->input().PollEvents(out);
  EXPECT_EQ(Text(out), "+Right");
  SDL_JoystickDetachVirtual(index);
}

}  // namespace
}  // namespace host
