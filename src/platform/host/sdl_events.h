// The window host's input: SDL's events as the game's input events, the window's
// own shortcuts handled here, the pointer held while the game scene uses the mouse,
// and the pause while the window is in the background.
#pragma once

#include <SDL.h>

#include <deque>
#include <functional>
#include <vector>

#include "platform/host/host_clock.h"
#include "platform/host/input_source.h"
#include "platform/host/pointer_hold.h"
#include "platform/host/sdl_gamepad.h"
#include "platform/host/sdl_input.h"

namespace host {

class SdlWindow;
class TimingLog;

class SdlEvents final : public InputSource {
 public:
  // mouse false (--no-mouse): no mouse events, the pointer never held; gamepad false
  // (--no-gamepad): no game controllers opened. pause (null: --no-pause-when-inactive)
  // stops (true) and restarts (false) the host's clock and sound as the window
  // loses and regains the focus.
  SdlEvents(bool mouse, bool gamepad, SdlWindow& window, HostClock& clock, TimingLog* timing,
            std::function<void(bool)> pause);

  void PollEvents(std::vector<InputEvent>& out) override;
  void WantPointer(bool wanted) override;

  // Waits up to wait_ms for an event and keeps it for the next PollEvents.
  void Wait(int wait_ms);
  // An event taken while waiting is still to be handed out.
  bool pending() const { return !pending_.empty(); }

  // Whether the window has the focus (its first state, before any event).
  void SetFocus(bool focused);
  bool paused() const { return paused_; }
  bool pointer_held() const { return held_; }

 private:
  void Handle(const SDL_Event& event, std::vector<InputEvent>& out);
  // A mouse event for the window rather than the game: the pointer is free (the
  // event goes nowhere), or a click takes it.
  bool WindowsMouseEvent(const SDL_Event& event);
  void FocusChanged(bool focused, std::vector<InputEvent>& out);
  // Holds or lets go of the pointer as the hold says.
  void ApplyHold();

  SdlWindow& window_;
  HostClock& clock_;
  TimingLog* timing_;
  InputTranslator input_;
  SdlGamepads gamepads_;
  PointerHold hold_;
  bool held_ = false;
  std::function<void(bool)> pause_;
  bool paused_ = false;
  std::deque<SDL_Event> pending_;  // events taken while waiting, not yet handed out
};

}  // namespace host
