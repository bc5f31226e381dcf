// Input reaching the emulated PC: the PC's keys, the mouse, the window being closed.
#pragma once

#include <vector>

#include "platform/host/pc_keys.h"

namespace host {

struct InputEvent {
  enum class Kind { KeyDown, KeyUp, MouseMotion, MouseButton, Quit };
  Kind kind = Kind::KeyDown;
  KeyCode key;         // KeyDown / KeyUp (KeyUp needs only the scan code)
  int dx = 0, dy = 0;  // MouseMotion, in mickeys
  int button = 0;      // MouseButton: 0 left, 1 right, 2 middle
  bool down = false;   // MouseButton
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends what arrived since the last call. Quit: the user closed the window.
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
};

}  // namespace host
