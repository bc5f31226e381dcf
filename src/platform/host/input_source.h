// Input reaching the emulated PC: the PC's keys, the mouse, the window being closed,
// and what the player asked of the window itself (a screenshot; the pause while it
// is in the background).
#pragma once

#include <vector>

#include "platform/host/pc_keys.h"

namespace host {

struct InputEvent {
  // Screenshot: the player asked for a picture of the screen (F12); Paused and
  // Resumed: the host's clock stopped and went on (the window lost and regained the
  // focus). None of these three reaches the game.
  enum class Kind { KeyDown, KeyUp, MouseMotion, MouseButton, Quit, Screenshot, Paused, Resumed };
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
  // Whether the game tracks the mouse now (its stick in the game scene): a window
  // holds the pointer only then.
  virtual void WantPointer(bool /*wanted*/) {}
};

}  // namespace host
