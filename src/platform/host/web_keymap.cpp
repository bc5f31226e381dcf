#include "platform/host/web_keymap.h"

#include <cstdint>

namespace host {
namespace {

struct CharKey {
  std::string_view code;
  uint8_t scan;
  char plain;
  char shifted;
};

// Keys with a character: scan code, character without and with Shift.
constexpr CharKey kCharKeys[] = {
    {"Digit1", 0x02, '1', '!'}, {"Digit2", 0x03, '2', '@'}, {"Digit3", 0x04, '3', '#'},
    {"Digit4", 0x05, '4', '$'}, {"Digit5", 0x06, '5', '%'}, {"Digit6", 0x07, '6', '^'},
    {"Digit7", 0x08, '7', '&'}, {"Digit8", 0x09, '8', '*'}, {"Digit9", 0x0A, '9', '('},
    {"Digit0", 0x0B, '0', ')'}, {"Minus", 0x0C, '-', '_'},  {"Equal", 0x0D, '=', '+'},
    {"Backspace", 0x0E, 8, 8},  {"Tab", 0x0F, 9, 0},
    {"KeyQ", 0x10, 'q', 'Q'},   {"KeyW", 0x11, 'w', 'W'},   {"KeyE", 0x12, 'e', 'E'},
    {"KeyR", 0x13, 'r', 'R'},   {"KeyT", 0x14, 't', 'T'},   {"KeyY", 0x15, 'y', 'Y'},
    {"KeyU", 0x16, 'u', 'U'},   {"KeyI", 0x17, 'i', 'I'},   {"KeyO", 0x18, 'o', 'O'},
    {"KeyP", 0x19, 'p', 'P'},   {"BracketLeft", 0x1A, '[', '{'},
    {"BracketRight", 0x1B, ']', '}'}, {"Enter", 0x1C, 13, 13},
    {"KeyA", 0x1E, 'a', 'A'},   {"KeyS", 0x1F, 's', 'S'},   {"KeyD", 0x20, 'd', 'D'},
    {"KeyF", 0x21, 'f', 'F'},   {"KeyG", 0x22, 'g', 'G'},   {"KeyH", 0x23, 'h', 'H'},
    {"KeyJ", 0x24, 'j', 'J'},   {"KeyK", 0x25, 'k', 'K'},   {"KeyL", 0x26, 'l', 'L'},
    {"Semicolon", 0x27, ';', ':'}, {"Quote", 0x28, '\'', '"'}, {"Backquote", 0x29, '`', '~'},
    {"Backslash", 0x2B, '\\', '|'},
    {"KeyZ", 0x2C, 'z', 'Z'},   {"KeyX", 0x2D, 'x', 'X'},   {"KeyC", 0x2E, 'c', 'C'},
    {"KeyV", 0x2F, 'v', 'V'},   {"KeyB", 0x30, 'b', 'B'},   {"KeyN", 0x31, 'n', 'N'},
    {"KeyM", 0x32, 'm', 'M'},   {"Comma", 0x33, ',', '<'},  {"Period", 0x34, '.', '>'},
    {"Slash", 0x35, '/', '?'},  {"Space", 0x39, ' ', ' '},  {"Escape", 0x01, 27, 27},
    {"NumpadEnter", 0x1C, 13, 13}, {"NumpadMultiply", 0x37, '*', '*'},
    {"NumpadSubtract", 0x4A, '-', '-'}, {"NumpadAdd", 0x4E, '+', '+'},
    {"NumpadDivide", 0x35, '/', '/'},
};

struct ExtendedKey {
  std::string_view code;
  uint8_t scan;
};

// Extended keys: ASCII 0 and the scan code. The keypad gives its cursor keys (the
// browser reports the keypad's digits under the same codes whatever Num Lock is).
constexpr ExtendedKey kExtendedKeys[] = {
    {"F1", 0x3B},  {"F2", 0x3C},  {"F3", 0x3D},  {"F4", 0x3E},  {"F5", 0x3F},
    {"F6", 0x40},  {"F7", 0x41},  {"F8", 0x42},  {"F9", 0x43},  {"F10", 0x44},
    {"F11", 0x85}, {"F12", 0x86}, {"ArrowUp", 0x48}, {"ArrowDown", 0x50},
    {"ArrowLeft", 0x4B}, {"ArrowRight", 0x4D}, {"Home", 0x47}, {"End", 0x4F},
    {"PageUp", 0x49}, {"PageDown", 0x51}, {"Insert", 0x52}, {"Delete", 0x53},
    {"Numpad8", 0x48}, {"Numpad2", 0x50}, {"Numpad4", 0x4B}, {"Numpad6", 0x4D},
    {"Numpad7", 0x47}, {"Numpad1", 0x4F}, {"Numpad9", 0x49}, {"Numpad3", 0x51},
    {"Numpad0", 0x52}, {"NumpadDecimal", 0x53}, {"Numpad5", 0x4C},
};

}  // namespace

std::optional<dos::KeyCode> PcKeyFromDomCode(std::string_view code, bool shifted) {
  for (const auto& e : kCharKeys) {
    if (e.code == code) {
      if (code == "Tab" && shifted) return dos::KeyCode{0, 0x0F};  // Shift+Tab
      return dos::KeyCode{static_cast<uint8_t>(shifted ? e.shifted : e.plain), e.scan};
    }
  }
  for (const auto& e : kExtendedKeys) {
    if (e.code == code) return dos::KeyCode{0, e.scan};
  }
  return std::nullopt;
}

}  // namespace host
