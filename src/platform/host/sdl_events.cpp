#include "platform/host/sdl_events.h"

#include "platform/host/sdl_window.h"
#include "platform/host/timing_log.h"

namespace host {

SdlEvents::SdlEvents(bool mouse, bool gamepad, SdlWindow& window, HostClock& clock,
                     TimingLog* timing)
    : mouse_(mouse),
      window_(window),
      clock_(clock),
      timing_(timing),
      input_(mouse),
      gamepads_(gamepad) {}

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

void SdlEvents::Capture(bool on) {
  if (!mouse_) return;
  SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

void SdlEvents::Handle(const SDL_Event& event, std::vector<InputEvent>& out) {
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
    case HostAction::FocusGained:
      Capture(true);
      break;
    case HostAction::FocusLost:
      Capture(false);
      gamepads_.ReleaseAll(out);
      break;
    case HostAction::Redraw:
      window_.AskRedraw();
      break;
    case HostAction::None:
      break;
  }
}

}  // namespace host
