#include "platform/dos/keyboard.h"

#include <charconv>
#include <string>

namespace dos {
namespace {

std::optional<KeyCode> Unshifted(std::string_view name) {
  const host::PcKey* key = host::FindPcKey(name);
  if (key == nullptr) return std::nullopt;
  return key->code(false);
}

// "ASCII/SCAN", both decimal bytes.
std::optional<KeyCode> Raw(std::string_view name) {
  const size_t slash = name.find('/');
  if (slash == 0 || slash == std::string_view::npos || slash + 1 == name.size())
    return std::nullopt;
  int parts[2] = {0, 0};
  const std::string_view texts[2] = {name.substr(0, slash), name.substr(slash + 1)};
  for (int i = 0; i < 2; ++i) {
    const auto r = std::from_chars(texts[i].data(), texts[i].data() + texts[i].size(), parts[i]);
    if (r.ec != std::errc() || r.ptr != texts[i].data() + texts[i].size()) return std::nullopt;
    if (parts[i] < 0 || parts[i] > 255) return std::nullopt;
  }
  return KeyCode{static_cast<uint8_t>(parts[0]), static_cast<uint8_t>(parts[1])};
}

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    const char c = name[0];
    // A capital is its letter's key with Shift.
    if (c >= 'A' && c <= 'Z') {
      const host::PcKey* key = host::FindPcKey(std::string(1, static_cast<char>(c - 'A' + 'a')));
      if (key != nullptr) return key->code(true);
    }
  }
  if (const auto key = Unshifted(name)) return key;
  return Raw(name);
}

std::string KeyName(KeyCode key) {
  for (const host::PcKey& k : host::kPcKeys) {
    if (k.scan != key.scan) continue;
    if (k.plain == key.ascii) return std::string(k.name);
    const bool letter = k.name.size() == 1 && k.name[0] >= 'a' && k.name[0] <= 'z';
    if (letter && k.shifted == key.ascii) return std::string(1, static_cast<char>(key.ascii));
  }
  return std::to_string(key.ascii) + "/" + std::to_string(key.scan);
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

void Keyboard::Press(KeyCode key) {
  ++presses_;
  if (count_ == kCapacity) return;  // a full queue drops the key (the PC beeps)
  queue_[(head_ + count_) % kCapacity] = key;
  ++count_;
}

}  // namespace dos
