#include "platform/dos/keyboard.h"

#include <array>

namespace dos {
namespace {

struct NamedKey {
  std::string_view name;
  KeyCode code;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", {13, 0x1C}}, {"Esc", {27, 0x01}},      {"Space", {32, 0x39}},
    {"Up", {0, 0x48}},     {"Down", {0, 0x50}},      {"Left", {0, 0x4B}},
    {"Right", {0, 0x4D}},  {"Backspace", {8, 0x0E}}, {"Tab", {9, 0x0F}},
    {"F1", {0, 0x3B}},     {"F2", {0, 0x3C}},        {"F3", {0, 0x3D}},
    {"F4", {0, 0x3E}},     {"F5", {0, 0x3F}},        {"F6", {0, 0x40}},
    {"F7", {0, 0x41}},     {"F8", {0, 0x42}},        {"F9", {0, 0x43}},
    {"F10", {0, 0x44}},    {"F11", {0, 0x85}},       {"F12", {0, 0x86}},
};

// Scan codes (set 1) of the letters a..z.
constexpr std::array<uint8_t, 26> kLetterScans = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
  for (const auto& k : kNamedKeys) {
    if (k.name == name) return k.code;
  }
  if (name.size() != 1) return std::nullopt;
  const char c = name[0];
  if (c >= '1' && c <= '9') return KeyCode{static_cast<uint8_t>(c), static_cast<uint8_t>(0x02 + (c - '1'))};
  if (c == '0') return KeyCode{'0', 0x0B};
  if (c >= 'a' && c <= 'z') return KeyCode{static_cast<uint8_t>(c), kLetterScans[c - 'a']};
  if (c >= 'A' && c <= 'Z') return KeyCode{static_cast<uint8_t>(c), kLetterScans[c - 'A']};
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
