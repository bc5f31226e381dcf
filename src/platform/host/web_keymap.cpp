#include "platform/host/web_keymap.h"

namespace host {
namespace {

struct Entry {
  std::string_view dom;     // KeyboardEvent.code
  std::string_view pc_key;  // the name in the PC key table
};

// clang-format off
constexpr Entry kKeys[] = {
    {"Escape", "Esc"},
    {"Digit1", "1"}, {"Digit2", "2"}, {"Digit3", "3"}, {"Digit4", "4"}, {"Digit5", "5"},
    {"Digit6", "6"}, {"Digit7", "7"}, {"Digit8", "8"}, {"Digit9", "9"}, {"Digit0", "0"},
    {"Minus", "-"}, {"Equal", "="}, {"Backspace", "Backspace"}, {"Tab", "Tab"},
    {"KeyQ", "q"}, {"KeyW", "w"}, {"KeyE", "e"}, {"KeyR", "r"}, {"KeyT", "t"},
    {"KeyY", "y"}, {"KeyU", "u"}, {"KeyI", "i"}, {"KeyO", "o"}, {"KeyP", "p"},
    {"BracketLeft", "["}, {"BracketRight", "]"}, {"Enter", "Enter"},
    {"KeyA", "a"}, {"KeyS", "s"}, {"KeyD", "d"}, {"KeyF", "f"}, {"KeyG", "g"},
    {"KeyH", "h"}, {"KeyJ", "j"}, {"KeyK", "k"}, {"KeyL", "l"},
    {"Semicolon", ";"}, {"Quote", "'"}, {"Backquote", "`"}, {"Backslash", "\\"},
    {"KeyZ", "z"}, {"KeyX", "x"}, {"KeyC", "c"}, {"KeyV", "v"}, {"KeyB", "b"},
    {"KeyN", "n"}, {"KeyM", "m"}, {"Comma", ","}, {"Period", "."}, {"Slash", "/"},
    {"Space", "Space"},
    {"F1", "F1"}, {"F2", "F2"}, {"F3", "F3"}, {"F4", "F4"}, {"F5", "F5"}, {"F6", "F6"},
    {"F7", "F7"}, {"F8", "F8"}, {"F9", "F9"}, {"F10", "F10"}, {"F11", "F11"}, {"F12", "F12"},
    {"ArrowUp", "Up"}, {"ArrowDown", "Down"}, {"ArrowLeft", "Left"}, {"ArrowRight", "Right"},
    {"Home", "Home"}, {"End", "End"}, {"PageUp", "PageUp"}, {"PageDown", "PageDown"},
    {"Insert", "Insert"}, {"Delete", "Delete"},
    // The keypad: its Enter and its own characters; the digits as the cursor keys
    // (Num Lock off, as the BIOS starts; the browser names them the same either way).
    {"NumpadEnter", "Enter"}, {"NumpadDivide", "KP/"}, {"NumpadMultiply", "KP*"},
    {"NumpadSubtract", "KP-"}, {"NumpadAdd", "KP+"},
    {"Numpad8", "Up"}, {"Numpad2", "Down"}, {"Numpad4", "Left"}, {"Numpad6", "Right"},
    {"Numpad7", "Home"}, {"Numpad1", "End"}, {"Numpad9", "PageUp"}, {"Numpad3", "PageDown"},
    {"Numpad0", "Insert"}, {"NumpadDecimal", "Delete"}, {"Numpad5", "KP5"},
};
// clang-format on

static_assert(EveryEntryIsAPcKey(kKeys), "a key of the map is missing in the PC key table");

}  // namespace

std::optional<KeyCode> PcKeyFromDomCode(std::string_view code, bool shifted) {
  for (const auto& e : kKeys) {
    if (e.dom != code) continue;
    if (const PcKey* key = FindPcKey(e.pc_key)) return key->code(shifted);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace host
