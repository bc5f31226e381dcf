#include "platform/host/sdl_input.h"

#include <algorithm>

#include "platform/host/sdl_keymap.h"

namespace host {
namespace {

// The window's own keys, or None for a key of the game's.
HostAction ShortcutOf(const SDL_Keysym& key) {
  if (key.scancode == SDL_SCANCODE_F11) return HostAction::ToggleFullscreen;
  const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
  if (enter && (key.mod & KMOD_ALT) != 0) return HostAction::ToggleFullscreen;
  if (key.scancode == SDL_SCANCODE_F12) return HostAction::Screenshot;
  if (key.scancode == SDL_SCANCODE_F10 && (key.mod & KMOD_CTRL) != 0) {
    return HostAction::ReleasePointer;
  }
  return HostAction::None;
}

InputEvent Event(InputEvent::Kind kind) {
  InputEvent event;
  event.kind = kind;
  return event;
}

InputEvent KeyEvent(InputEvent::Kind kind, KeyCode key) {
  InputEvent event = Event(kind);
  event.key = key;
  return event;
}

// Shift for the character, Caps Lock turning it round for letters as the BIOS does.
bool Shifted(const SDL_Keysym& key) {
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  const bool letter = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
  return letter && (key.mod & KMOD_CAPS) != 0 ? !shift : shift;
}

template <typename T>
bool Remove(std::vector<T>& v, const T& value) {
  const auto it = std::find(v.begin(), v.end(), value);
  if (it == v.end()) return false;
  v.erase(it);
  return true;
}

}  // namespace

HostAction InputTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_QUIT:
      out.push_back(Event(InputEvent::Kind::Quit));
      return HostAction::None;
    case SDL_KEYDOWN:
      // The keyboard layer repeats held keys itself, on the game's clock.
      if (event.key.repeat != 0) return HostAction::None;
      if (const HostAction shortcut = ShortcutOf(event.key.keysym); shortcut != HostAction::None) {
        shortcuts_.push_back(event.key.keysym.scancode);
        return shortcut;
      }
      KeyDown(event.key, out);
      return HostAction::None;
    case SDL_KEYUP:
      KeyUp(event.key, out);
      return HostAction::None;
    case SDL_MOUSEMOTION:
      if (mouse_) Motion(event.motion, out);
      return HostAction::None;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (mouse_) Click(event.button, out);
      return HostAction::None;
    case SDL_WINDOWEVENT:
      return WindowChange(event.window, out);
    default:
      return HostAction::None;
  }
}

void InputTranslator::Motion(const SDL_MouseMotionEvent& motion, std::vector<InputEvent>& out) {
  if (motion.xrel == 0 && motion.yrel == 0) return;
  InputEvent e = Event(InputEvent::Kind::MouseMotion);
  e.dx = motion.xrel;
  e.dy = motion.yrel;
  out.push_back(e);
}

void InputTranslator::Click(const SDL_MouseButtonEvent& button, std::vector<InputEvent>& out) {
  int which = -1;
  if (button.button == SDL_BUTTON_LEFT) which = 0;
  if (button.button == SDL_BUTTON_RIGHT) which = 1;
  if (button.button == SDL_BUTTON_MIDDLE) which = 2;
  if (which < 0) return;
  InputEvent click = Event(InputEvent::Kind::MouseButton);
  click.button = which;
  click.down = button.type == SDL_MOUSEBUTTONDOWN;
  out.push_back(click);
}

HostAction InputTranslator::WindowChange(const SDL_WindowEvent& window,
                                         std::vector<InputEvent>& out) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return HostAction::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Keys let go in another window would never come up: the game would see
      // them held and repeating for ever.
      for (const SDL_Scancode code : held_) {
        if (const auto key = PcKeyFromSdl(code, false)) {
          out.push_back(KeyEvent(InputEvent::Kind::KeyUp, *key));
        }
      }
      held_.clear();
      shortcuts_.clear();
      return HostAction::FocusLost;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      return HostAction::Redraw;
    default:
      return HostAction::None;
  }
}

void InputTranslator::KeyDown(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out) {
  const auto code = PcKeyFromSdl(key.keysym.scancode, Shifted(key.keysym));
  if (!code) return;
  if (std::find(held_.begin(), held_.end(), key.keysym.scancode) == held_.end()) {
    held_.push_back(key.keysym.scancode);
  }
  out.push_back(KeyEvent(InputEvent::Kind::KeyDown, *code));
}

void InputTranslator::KeyUp(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out) {
  if (Remove(shortcuts_, key.keysym.scancode)) return;
  Remove(held_, key.keysym.scancode);
  if (const auto code = PcKeyFromSdl(key.keysym.scancode, Shifted(key.keysym))) {
    out.push_back(KeyEvent(InputEvent::Kind::KeyUp, *code));
  }
}

}  // namespace host
