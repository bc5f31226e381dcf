// The window host's input: SDL's events as the game's input events, the window's
// own shortcuts handled here, the pointer held while the window has the focus.
#pragma once

#include <SDL.h>

#include <deque>
#include <vector>

#include "platform/host/host_clock.h"
#include "platform/host/input_source.h"
#include "platform/host/sdl_gamepad.h"
#include "platform/host/sdl_input.h"

namespace host {

class SdlWindow;
class TimingLog;

class SdlEvents final : public InputSource {
 public:
  // mouse false (--no-mouse): no mouse events, the pointer never held; gamepad false
  // (--no-gamepad): no game controllers opened.
  SdlEvents(bool mouse, bool gamepad, SdlWindow& window, HostClock& clock, TimingLog* timing);

  void PollEvents(std::vector<InputEvent>& out) override;

  // Waits up to wait_ms for an event and keeps it for the next PollEvents.
  void Wait(int wait_ms);
  // An event taken while waiting is still to be handed out.
  bool pending() const { return !pending_.empty(); }

  // The game reads the mouse as relative motion, so the pointer is held in the
  // window while it has the focus and let go when it loses it.
  void Capture(bool on);

 private:
  void Handle(const SDL_Event& event, std::vector<InputEvent>& out);

  bool mouse_;
  SdlWindow& window_;
  HostClock& clock_;
  TimingLog* timing_;
  InputTranslator input_;
  SdlGamepads gamepads_;
  std::deque<SDL_Event> pending_;  // events taken while waiting, not yet handed out
};

}  // namespace host
