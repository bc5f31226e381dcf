// Turns SDL's events into the game's input events, keeping the host's own
// shortcuts away from the game: Alt+Enter and F11 (full screen), F12 (a screenshot),
// Ctrl+F10 (let the pointer go).
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/host/input_source.h"

namespace host {

// What the window itself has to do about an event.
enum class HostAction {
  None,
  ToggleFullscreen,
  Screenshot,
  ReleasePointer,
  FocusGained,
  FocusLost,
  Redraw
};

class InputTranslator {
 public:
  // mouse false (--no-mouse): mouse events never reach the game.
  explicit InputTranslator(bool mouse) : mouse_(mouse) {}

  // Appends the game's events for one SDL event and says what the host must do.
  HostAction Translate(const SDL_Event& event, std::vector<InputEvent>& out);

 private:
  void KeyDown(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out);
  void KeyUp(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out);
  void Motion(const SDL_MouseMotionEvent& motion, std::vector<InputEvent>& out);
  void Click(const SDL_MouseButtonEvent& button, std::vector<InputEvent>& out);
  HostAction WindowChange(const SDL_WindowEvent& window, std::vector<InputEvent>& out);

  bool mouse_;
  std::vector<SDL_Scancode> held_;       // keys the game saw go down
  std::vector<SDL_Scancode> shortcuts_;  // shortcut keys still down: their key-up is the host's
};

}  // namespace host
