// Turns the browser's keyboard, mouse and focus events into the game's input
// events, keeping the host's own shortcuts (Alt+Enter, F11: full screen) and the
// browser's (anything with Ctrl or Meta) away from the game. Plain C++: the web
// host feeds it from emscripten's callbacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/input_source.h"

namespace host {

// One KeyboardEvent, as much of it as matters here.
struct DomKey {
  std::string_view code;  // KeyboardEvent.code: "KeyA", "ArrowLeft", "Enter"
  std::string_view key;   // KeyboardEvent.key: "a", "A", "ArrowLeft"
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  bool meta = false;
  bool repeat = false;  // the browser's own key repeat
};

struct KeyVerdict {
  bool prevent_default = false;    // the browser must not act on it (scroll, find, ...)
  bool toggle_fullscreen = false;  // the host's shortcut
};

class WebInput {
 public:
  // mouse false (--no-mouse): mouse events never reach the game.
  explicit WebInput(bool mouse) : mouse_(mouse) {}

  KeyVerdict KeyDown(const DomKey& key, std::vector<InputEvent>& out);
  KeyVerdict KeyUp(const DomKey& key, std::vector<InputEvent>& out);
  // The page lost the focus: every key the game saw go down gets its key-up, or it
  // would stay held and repeat for ever.
  void FocusLost(std::vector<InputEvent>& out);
  // Relative motion in pointer pixels (one mickey each) while the pointer is captured.
  void MouseMotion(int dx, int dy, std::vector<InputEvent>& out) const;
  // MouseEvent.button: 0 left, 1 middle, 2 right.
  void MouseButton(int dom_button, bool down, std::vector<InputEvent>& out) const;

 private:
  bool mouse_;
  std::vector<std::string> held_;       // codes of the keys the game saw go down
  std::vector<std::string> shortcuts_;  // shortcut keys still down: their key-up is the host's
};

}  // namespace host
