#include "platform/dos/keyboard.h"

#include <string>

namespace dos {
namespace {

// The names a script may use besides digits and letters.
constexpr std::string_view kNamedKeys[] = {
    "Enter", "Esc", "Space", "Up", "Down", "Left", "Right", "Backspace", "Tab", "F1",  "F2",
    "F3",    "F4",  "F5",    "F6", "F7",   "F8",   "F9",    "F10",       "F11", "F12",
};

constexpr bool EveryNameIsAPcKey() {
  for (const auto name : kNamedKeys) {
    if (!host::IsPcKeyName(name)) return false;
  }
  return true;
}
static_assert(EveryNameIsAPcKey(), "a script key name is missing in the PC key table");

std::optional<KeyCode> Unshifted(std::string_view name) {
  const host::PcKey* key = host::FindPcKey(name);
  if (key == nullptr) return std::nullopt;
  return key->code(false);
}

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
  for (const auto named : kNamedKeys) {
    if (named == name) return Unshifted(name);
  }
  if (name.size() != 1) return std::nullopt;
  const char c = name[0];
  if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) return Unshifted(name);
  // A capital is its letter's key with Shift.
  if (c >= 'A' && c <= 'Z') {
    const host::PcKey* key = host::FindPcKey(std::string(1, static_cast<char>(c - 'A' + 'a')));
    if (key != nullptr) return key->code(true);
  }
  return std::nullopt;
}

void Keyboard::KeyDown(KeyCode key, uint64_t tick) {
  // A key that is already down is the host's own repeat: the keyboard makes its
  // repeats itself, on the DOS clock, so that every host repeats alike.
  if (held_ && held_->scan == key.scan) return;
  Press(key);
  held_ = key;
  next_repeat_tick_ = tick + kFirstRepeatTicks;
}

void Keyboard::KeyUp(uint8_t scan) {
  if (held_ && held_->scan == scan) held_.reset();
}

void Keyboard::OnTick(uint64_t tick) {
  while (held_ && next_repeat_tick_ <= tick) {
    Press(*held_);
    next_repeat_tick_ += kRepeatTicks;
  }
}

std::optional<KeyCode> Keyboard::Take() {
  if (count_ == 0) return std::nullopt;
  const KeyCode key = queue_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  return key;
}

bool Keyboard::empty() const { return count_ == 0; }

uint64_t Keyboard::presses() const { return presses_; }

void Keyboard::Press(KeyCode key) {
  ++presses_;
  if (count_ == kCapacity) return;  // a full queue drops the key (the PC beeps)
  queue_[(head_ + count_) % kCapacity] = key;
  ++count_;
}

}  // namespace dos
