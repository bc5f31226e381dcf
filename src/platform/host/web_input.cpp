#include "platform/host/web_input.h"

#include <algorithm>

#include "platform/host/web_keymap.h"

namespace host {
namespace {

bool IsShortcut(const DomKey& key) {
  if (key.code == "F11") return true;
  return key.alt && (key.code == "Enter" || key.code == "NumpadEnter");
}

bool IsLetter(std::string_view code) {
  return code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z';
}

// Shift for the character. For letters the browser's character already holds Caps
// Lock turned round by Shift, as the BIOS does it.
bool Shifted(const DomKey& key) {
  if (IsLetter(key.code) && key.key.size() == 1) return key.key[0] >= 'A' && key.key[0] <= 'Z';
  return key.shift;
}

// Reload and the developer tools stay the browser's; the other keys the game knows
// would scroll, find or open menus.
bool BrowserKeepsDefault(std::string_view code) { return code == "F5" || code == "F12"; }

InputEvent KeyEvent(InputEvent::Kind kind, KeyCode key) {
  InputEvent event;
  event.kind = kind;
  event.key = key;
  return event;
}

bool Remove(std::vector<std::string>& v, std::string_view value) {
  const auto it = std::find(v.begin(), v.end(), value);
  if (it == v.end()) return false;
  v.erase(it);
  return true;
}

}  // namespace

KeyVerdict WebInput::KeyDown(const DomKey& key, std::vector<InputEvent>& out) {
  if (key.ctrl || key.meta) return {};
  if (IsShortcut(key)) {
    if (key.repeat) return {true, false};
    if (std::find(shortcuts_.begin(), shortcuts_.end(), key.code) == shortcuts_.end()) {
      shortcuts_.emplace_back(key.code);
    }
    return {true, true};
  }
  const auto code = PcKeyFromDomCode(key.code, Shifted(key));
  if (!code) return {};
  const KeyVerdict verdict{!BrowserKeepsDefault(key.code), false};
  // The keyboard layer repeats held keys itself, on the game's clock.
  if (key.repeat) return verdict;
  if (std::find(held_.begin(), held_.end(), key.code) == held_.end()) held_.emplace_back(key.code);
  out.push_back(KeyEvent(InputEvent::Kind::KeyDown, *code));
  return verdict;
}

KeyVerdict WebInput::KeyUp(const DomKey& key, std::vector<InputEvent>& out) {
  if (Remove(shortcuts_, key.code)) return {true, false};
  if (!Remove(held_, key.code)) return {};
  const auto code = PcKeyFromDomCode(key.code, Shifted(key));
  if (!code) return {};
  out.push_back(KeyEvent(InputEvent::Kind::KeyUp, *code));
  return {!BrowserKeepsDefault(key.code), false};
}

void WebInput::FocusLost(std::vector<InputEvent>& out) {
  for (const auto& held : held_) {
    if (const auto code = PcKeyFromDomCode(held, false)) {
      out.push_back(KeyEvent(InputEvent::Kind::KeyUp, *code));
    }
  }
  held_.clear();
  shortcuts_.clear();
}

void WebInput::MouseMotion(int dx, int dy, std::vector<InputEvent>& out) const {
  if (!mouse_ || (dx == 0 && dy == 0)) return;
  InputEvent motion;
  motion.kind = InputEvent::Kind::MouseMotion;
  motion.dx = dx;
  motion.dy = dy;
  out.push_back(motion);
}

void WebInput::MouseButton(int dom_button, bool down, std::vector<InputEvent>& out) const {
  if (!mouse_) return;
  constexpr int kGameButton[] = {0, 2, 1};  // left, middle, right
  if (dom_button < 0 || dom_button > 2) return;
  InputEvent click;
  click.kind = InputEvent::Kind::MouseButton;
  click.button = kGameButton[dom_button];
  click.down = down;
  out.push_back(click);
}

}  // namespace host
