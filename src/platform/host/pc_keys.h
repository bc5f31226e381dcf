// The keys of a US PC keyboard as its BIOS reports them: scan code (set 1) and the
// ASCII byte without and with Shift. The one table of them, for the hosts' key maps
// and the input script's key names.
#pragma once

#include <cstdint>
#include <string_view>

namespace host {

// A key as the BIOS queues it: ASCII byte (0 for extended keys) and PC scan code.
struct KeyCode {
  uint8_t ascii = 0;
  uint8_t scan = 0;
  bool operator==(const KeyCode&) const = default;
};

struct PcKey {
  // The key's character ("a", "1", "-") or its label ("Enter", "F1", "Up", "KP/").
  std::string_view name;
  uint8_t scan;
  uint8_t plain;    // ASCII without Shift; 0 for an extended key
  uint8_t shifted;  // ASCII with Shift
  KeyCode code(bool shift) const { return {shift ? shifted : plain, scan}; }
};

// clang-format off
inline constexpr PcKey kPcKeys[] = {
    // Keys with a character.
    {"Esc", 0x01, 27, 27},
    {"1", 0x02, '1', '!'},
    {"2", 0x03, '2', '@'},
    {"3", 0x04, '3', '#'},
    {"4", 0x05, '4', '$'},
    {"5", 0x06, '5', '%'},
    {"6", 0x07, '6', '^'},
    {"7", 0x08, '7', '&'},
    {"8", 0x09, '8', '*'},
    {"9", 0x0A, '9', '('},
    {"0", 0x0B, '0', ')'},
    {"-", 0x0C, '-', '_'},
    {"=", 0x0D, '=', '+'},
    {"Backspace", 0x0E, 8, 8},
    {"Tab", 0x0F, 9, 0},  // Shift+Tab is extended
    {"q", 0x10, 'q', 'Q'},
    {"w", 0x11, 'w', 'W'},
    {"e", 0x12, 'e', 'E'},
    {"r", 0x13, 'r', 'R'},
    {"t", 0x14, 't', 'T'},
    {"y", 0x15, 'y', 'Y'},
    {"u", 0x16, 'u', 'U'},
    {"i", 0x17, 'i', 'I'},
    {"o", 0x18, 'o', 'O'},
    {"p", 0x19, 'p', 'P'},
    {"[", 0x1A, '[', '{'},
    {"]", 0x1B, ']', '}'},
    {"Enter", 0x1C, 13, 13},
    {"a", 0x1E, 'a', 'A'},
    {"s", 0x1F, 's', 'S'},
    {"d", 0x20, 'd', 'D'},
    {"f", 0x21, 'f', 'F'},
    {"g", 0x22, 'g', 'G'},
    {"h", 0x23, 'h', 'H'},
    {"j", 0x24, 'j', 'J'},
    {"k", 0x25, 'k', 'K'},
    {"l", 0x26, 'l', 'L'},
    {";", 0x27, ';', ':'},
    {"'", 0x28, '\'', '"'},
    {"`", 0x29, '`', '~'},
    {"\\", 0x2B, '\\', '|'},
    {"z", 0x2C, 'z', 'Z'},
    {"x", 0x2D, 'x', 'X'},
    {"c", 0x2E, 'c', 'C'},
    {"v", 0x2F, 'v', 'V'},
    {"b", 0x30, 'b', 'B'},
    {"n", 0x31, 'n', 'N'},
    {"m", 0x32, 'm', 'M'},
    {",", 0x33, ',', '<'},
    {".", 0x34, '.', '>'},
    {"/", 0x35, '/', '?'},
    {"Space", 0x39, ' ', ' '},
    // The keypad's own characters, Shift or not.
    {"KP/", 0x35, '/', '/'},
    {"KP*", 0x37, '*', '*'},
    {"KP-", 0x4A, '-', '-'},
    {"KP+", 0x4E, '+', '+'},
    // Extended keys: ASCII 0 and the scan code.
    {"F1", 0x3B, 0, 0},
    {"F2", 0x3C, 0, 0},
    {"F3", 0x3D, 0, 0},
    {"F4", 0x3E, 0, 0},
    {"F5", 0x3F, 0, 0},
    {"F6", 0x40, 0, 0},
    {"F7", 0x41, 0, 0},
    {"F8", 0x42, 0, 0},
    {"F9", 0x43, 0, 0},
    {"F10", 0x44, 0, 0},
    {"F11", 0x85, 0, 0},
    {"F12", 0x86, 0, 0},
    {"Home", 0x47, 0, 0},
    {"Up", 0x48, 0, 0},
    {"PageUp", 0x49, 0, 0},
    {"Left", 0x4B, 0, 0},
    {"KP5", 0x4C, 0, 0},
    {"Right", 0x4D, 0, 0},
    {"End", 0x4F, 0, 0},
    {"Down", 0x50, 0, 0},
    {"PageDown", 0x51, 0, 0},
    {"Insert", 0x52, 0, 0},
    {"Delete", 0x53, 0, 0},
};
// clang-format on

// Whether the table has a key of that name (for compile-time checks of other tables).
constexpr bool IsPcKeyName(std::string_view name) {
  for (const PcKey& key : kPcKeys) {
    if (key.name == name) return true;
  }
  return false;
}

// Whether every entry of a host's key map names a key of the table (its `pc_key`).
template <typename Map>
constexpr bool EveryEntryIsAPcKey(const Map& map) {
  for (const auto& entry : map) {
    if (!IsPcKeyName(entry.pc_key)) return false;
  }
  return true;
}

// The key of that name; nullptr for none.
constexpr const PcKey* FindPcKey(std::string_view name) {
  for (const PcKey& key : kPcKeys) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

}  // namespace host
