#include "platform/host/sdl_events.h"

#include "platform/host/sdl_window.h"
#include "platform/host/timing_log.h"

namespace host {

SdlEvents::SdlEvents(bool mouse, bool gamepad, SdlWindow& window, HostClock& clock,
                     TimingLog* timing, std::function<void(bool)> pause)
    : window_(window),
      clock_(clock),
      timing_(timing),
      input_(mouse),
      gamepads_(gamepad),
      hold_(mouse),
      pause_(std::move(pause)) {}

void SdlEvents::PollEvents(std::vector<InputEvent>& out) {
  while (!pending_.empty()) {
    const SDL_Event event = pending_.front();
    pending_.pop_front();
    Handle(event, out);
  }
  gamepads_.Update();
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) Handle(event, out);
  window_.RedrawIfAsked();
}

void SdlEvents::Wait(int wait_ms) {
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, wait_ms) == 1) pending_.push_back(event);
}

void SdlEvents::WantPointer(bool wanted) {
  hold_.Wanted(wanted);
  ApplyHold();
}

void SdlEvents::SetFocus(bool focused) {
  hold_.Focus(focused);
  ApplyHold();
}

void SdlEvents::ApplyHold() {
  if (hold_.held() == held_) return;
  held_ = hold_.held();
  SDL_SetRelativeMouseMode(held_ ? SDL_TRUE : SDL_FALSE);
}

bool SdlEvents::WindowsMouseEvent(const SDL_Event& event) {
  const bool motion = event.type == SDL_MOUSEMOTION;
  const bool button = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
  if (!motion && !button) return false;
  if (event.type == SDL_MOUSEBUTTONDOWN && hold_.Click()) {
    ApplyHold();
    return true;
  }
  return !held_;
}

void SdlEvents::Handle(const SDL_Event& event, std::vector<InputEvent>& out) {
  if (WindowsMouseEvent(event)) return;
  const size_t before = out.size();
  const HostAction action =
      gamepads_.Handle(event, out) ? HostAction::None : input_.Translate(event, out);
  if (timing_) {
    for (size_t i = before; i < out.size(); ++i) {
      if (out[i].kind == InputEvent::Kind::KeyDown)
        timing_->Line("key", clock_.Seconds(), out[i].key.scan);
    }
  }
  switch (action) {
    case HostAction::ToggleFullscreen:
      window_.ToggleFullscreen();
      break;
    case HostAction::Screenshot: {
      InputEvent shot;
      shot.kind = InputEvent::Kind::Screenshot;
      out.push_back(shot);
      break;
    }
    case HostAction::ReleasePointer:
      hold_.Release();
      ApplyHold();
      break;
    case HostAction::FocusGained:
      FocusChanged(true, out);
      break;
    case HostAction::FocusLost:
      gamepads_.ReleaseAll(out);
      FocusChanged(false, out);
      break;
    case HostAction::Redraw:
      window_.AskRedraw();
      break;
    case HostAction::None:
      break;
  }
}

// Losing the focus lets go of the pointer and, unless the game is to play on,
// stops the clock and the sound; regaining it starts them again where they stopped.
void SdlEvents::FocusChanged(bool focused, std::vector<InputEvent>& out) {
  hold_.Focus(focused);
  ApplyHold();
  if (!pause_ || paused_ == !focused) return;
  paused_ = !focused;
  pause_(paused_);
  InputEvent e;
  e.kind = paused_ ? InputEvent::Kind::Paused : InputEvent::Kind::Resumed;
  out.push_back(e);
}

}  // namespace host
