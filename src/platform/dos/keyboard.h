// The BIOS keyboard queue with typematic repeat, driven on the DOS clock so that the
// window and the headless replays repeat keys identically.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/pc_keys.h"

namespace dos {

// A key as the BIOS queues it: ASCII byte (0 for extended keys) and PC scan code,
// as the hosts deliver it.
using KeyCode = host::KeyCode;

// The key of a name of the input script and of the window host's key map:
// "Enter" "Esc" "Space" "Up" "Down" "Left" "Right" "Backspace" "Tab" "F1".."F12",
// digits, and single letters, case-sensitive ("m" is ASCII 109, "M" is 77 as with
// Shift); any other key of the PC's table by its name (",", "Home", "KP5"), without
// Shift; and any key at all as ASCII/SCAN in decimal ("33/2" is Shift+1). nullopt for
// an unknown name.
std::optional<KeyCode> KeyFromName(std::string_view name);
// The name KeyFromName reads back as this key: its table name, a capital for a
// shifted letter, else ASCII/SCAN.
std::string KeyName(KeyCode key);

class Keyboard {
 public:
  static constexpr int kCapacity = 15;
  // Typematic repeat: the first repeat this many ticks after the key-down, then one
  // every kRepeatTicks until the key-up.
  static constexpr uint32_t kFirstRepeatTicks = 9;
  static constexpr uint32_t kRepeatTicks = 2;

  // A key goes down at the given tick (ticks since program start): it is queued
  // unless the queue is full (then dropped, as a PC does) and counts as a key press.
  // The held key going down again (a host's own repeat) is ignored.
  void KeyDown(KeyCode key, uint64_t tick);
  void KeyUp(uint8_t scan);
  // Called once per new tick: generates the repeats of the held key.
  void OnTick(uint64_t tick);

  std::optional<KeyCode> Take();
  bool empty() const { return count_ == 0; }
  // Counts every key press (repeats included, queued or dropped); WaitForKey ends
  // when it changes.
  uint64_t presses() const { return presses_; }

 private:
  void Press(KeyCode key);

  KeyCode queue_[kCapacity] = {};
  int head_ = 0;
  int count_ = 0;
  uint64_t presses_ = 0;
  std::optional<KeyCode> held_;
  uint64_t next_repeat_tick_ = 0;
};

}  // namespace dos
