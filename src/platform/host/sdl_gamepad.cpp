#include "platform/host/sdl_gamepad.h"

#include <algorithm>

#include "platform/host/pc_keys.h"

namespace host {
namespace {

KeyCode CodeOf(int key) {
  static constexpr const char* kNames[] = {"Up", "Down", "Left", "Right", "Enter", "Space", "Esc"};
  return FindPcKey(kNames[key])->code(false);
}

}  // namespace

SdlGamepads::SdlGamepads(bool open) : open_(open) {
  if (!open_) return;
  SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) open_ = false;
}

void SdlGamepads::Update() {
  if (open_) SDL_GameControllerUpdate();
}

SdlGamepads::~SdlGamepads() {
  for (auto& [id, pad] : pads_) {
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  }
  if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::Handle(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Added(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Removed(event.cdevice.which, out);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Button(pads_[event.cbutton.which], event.cbutton.button,
             event.type == SDL_CONTROLLERBUTTONDOWN, out);
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      Pad& pad = pads_[event.caxis.which];
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.stick_x = event.caxis.value;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad.stick_y = event.caxis.value;
      Stick(pad, out);
      return true;
    }
    default:
      return false;
  }
}

void SdlGamepads::ReleaseAll(std::vector<InputEvent>& out) {
  for (auto& [id, pad] : pads_) {
    for (int key = 0; key < kKeyCount; ++key) {
      if (pad.held[key] == 0) continue;
      pad.held[key] = 0;
      if (--holders_[key] == 0) out.push_back({InputEvent::Kind::KeyUp, CodeOf(key)});
    }
    pad.stick_key = -1;
  }
}

void SdlGamepads::Added(int device_index) {
  if (!open_) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
  if (pads_.count(id) && pads_[id].controller) return;
  if (SDL_GameController* controller = SDL_GameControllerOpen(device_index))
    pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))].controller =
        controller;
}

void SdlGamepads::Removed(SDL_JoystickID id, std::vector<InputEvent>& out) {
  const auto it = pads_.find(id);
  if (it == pads_.end()) return;
  Pad& pad = it->second;
  for (int key = 0; key < kKeyCount; ++key) {
    if (pad.held[key] != 0 && --holders_[key] == 0)
      out.push_back({InputEvent::Kind::KeyUp, CodeOf(key)});
  }
  if (pad.controller) SDL_GameControllerClose(pad.controller);
  pads_.erase(it);
}

void SdlGamepads::Button(Pad& pad, int button, bool down, std::vector<InputEvent>& out) {
  int key = -1;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      key = kUp;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      key = kDown;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      key = kLeft;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      key = kRight;
      break;
    case SDL_CONTROLLER_BUTTON_A:
      key = kEnter;
      break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_X:
      key = kSpace;
      break;
    case SDL_CONTROLLER_BUTTON_START:
      key = kEsc;
      break;
    default:
      return;
  }
  Hold(pad, key, button, down, out);
}

// The stick holds one direction at a time, the one it leans furthest to: two arrows
// held at once would only fight over the keyboard's one repeating key.
void SdlGamepads::Stick(Pad& pad, std::vector<InputEvent>& out) {
  const int lean[4] = {-pad.stick_y, pad.stick_y, -pad.stick_x, pad.stick_x};  // up down left right
  const int furthest = static_cast<int>(std::max_element(lean, lean + 4) - lean);
  int key = pad.stick_key;
  if (key >= 0 && (lean[key] < kReleaseAxis || (furthest != key && lean[furthest] >= kPressAxis)))
    key = -1;
  if (key < 0 && lean[furthest] >= kPressAxis) key = furthest;
  if (key == pad.stick_key) return;
  if (pad.stick_key >= 0) Hold(pad, pad.stick_key, kStick, false, out);
  pad.stick_key = key;
  if (key >= 0) Hold(pad, key, kStick, true, out);
}

// A key goes down when the first button of any pad holds it, up when the last lets go.
void SdlGamepads::Hold(Pad& pad, int key, int source, bool down, std::vector<InputEvent>& out) {
  const uint32_t bit = 1u << source;
  const bool was = pad.held[key] != 0;
  pad.held[key] = down ? pad.held[key] | bit : pad.held[key] & ~bit;
  const bool is = pad.held[key] != 0;
  if (was == is) return;
  if (is && holders_[key]++ == 0) out.push_back({InputEvent::Kind::KeyDown, CodeOf(key)});
  if (!is && --holders_[key] == 0) out.push_back({InputEvent::Kind::KeyUp, CodeOf(key)});
}

}  // namespace host
