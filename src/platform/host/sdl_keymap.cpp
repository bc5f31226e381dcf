#include "platform/host/sdl_keymap.h"

#include <string_view>

namespace host {
namespace {

struct Entry {
  SDL_Scancode sdl;
  std::string_view pc_key;  // the name in the PC key table
};

// clang-format off
constexpr Entry kKeys[] = {
    {SDL_SCANCODE_ESCAPE, "Esc"},
    {SDL_SCANCODE_1, "1"}, {SDL_SCANCODE_2, "2"}, {SDL_SCANCODE_3, "3"}, {SDL_SCANCODE_4, "4"},
    {SDL_SCANCODE_5, "5"}, {SDL_SCANCODE_6, "6"}, {SDL_SCANCODE_7, "7"}, {SDL_SCANCODE_8, "8"},
    {SDL_SCANCODE_9, "9"}, {SDL_SCANCODE_0, "0"},
    {SDL_SCANCODE_MINUS, "-"}, {SDL_SCANCODE_EQUALS, "="},
    {SDL_SCANCODE_BACKSPACE, "Backspace"}, {SDL_SCANCODE_TAB, "Tab"},
    {SDL_SCANCODE_Q, "q"}, {SDL_SCANCODE_W, "w"}, {SDL_SCANCODE_E, "e"}, {SDL_SCANCODE_R, "r"},
    {SDL_SCANCODE_T, "t"}, {SDL_SCANCODE_Y, "y"}, {SDL_SCANCODE_U, "u"}, {SDL_SCANCODE_I, "i"},
    {SDL_SCANCODE_O, "o"}, {SDL_SCANCODE_P, "p"},
    {SDL_SCANCODE_LEFTBRACKET, "["}, {SDL_SCANCODE_RIGHTBRACKET, "]"},
    {SDL_SCANCODE_RETURN, "Enter"},
    {SDL_SCANCODE_A, "a"}, {SDL_SCANCODE_S, "s"}, {SDL_SCANCODE_D, "d"}, {SDL_SCANCODE_F, "f"},
    {SDL_SCANCODE_G, "g"}, {SDL_SCANCODE_H, "h"}, {SDL_SCANCODE_J, "j"}, {SDL_SCANCODE_K, "k"},
    {SDL_SCANCODE_L, "l"},
    {SDL_SCANCODE_SEMICOLON, ";"}, {SDL_SCANCODE_APOSTROPHE, "'"}, {SDL_SCANCODE_GRAVE, "`"},
    {SDL_SCANCODE_BACKSLASH, "\\"},
    {SDL_SCANCODE_Z, "z"}, {SDL_SCANCODE_X, "x"}, {SDL_SCANCODE_C, "c"}, {SDL_SCANCODE_V, "v"},
    {SDL_SCANCODE_B, "b"}, {SDL_SCANCODE_N, "n"}, {SDL_SCANCODE_M, "m"},
    {SDL_SCANCODE_COMMA, ","}, {SDL_SCANCODE_PERIOD, "."}, {SDL_SCANCODE_SLASH, "/"},
    {SDL_SCANCODE_SPACE, "Space"},
    {SDL_SCANCODE_F1, "F1"}, {SDL_SCANCODE_F2, "F2"}, {SDL_SCANCODE_F3, "F3"},
    {SDL_SCANCODE_F4, "F4"}, {SDL_SCANCODE_F5, "F5"}, {SDL_SCANCODE_F6, "F6"},
    {SDL_SCANCODE_F7, "F7"}, {SDL_SCANCODE_F8, "F8"}, {SDL_SCANCODE_F9, "F9"},
    {SDL_SCANCODE_F10, "F10"}, {SDL_SCANCODE_F11, "F11"}, {SDL_SCANCODE_F12, "F12"},
    {SDL_SCANCODE_UP, "Up"}, {SDL_SCANCODE_DOWN, "Down"},
    {SDL_SCANCODE_LEFT, "Left"}, {SDL_SCANCODE_RIGHT, "Right"},
    {SDL_SCANCODE_HOME, "Home"}, {SDL_SCANCODE_END, "End"},
    {SDL_SCANCODE_PAGEUP, "PageUp"}, {SDL_SCANCODE_PAGEDOWN, "PageDown"},
    {SDL_SCANCODE_INSERT, "Insert"}, {SDL_SCANCODE_DELETE, "Delete"},
    // The keypad: its Enter and its own characters; the digits as the cursor keys
    // (Num Lock off, as the BIOS starts).
    {SDL_SCANCODE_KP_ENTER, "Enter"}, {SDL_SCANCODE_KP_DIVIDE, "KP/"},
    {SDL_SCANCODE_KP_MULTIPLY, "KP*"}, {SDL_SCANCODE_KP_MINUS, "KP-"},
    {SDL_SCANCODE_KP_PLUS, "KP+"},
    {SDL_SCANCODE_KP_8, "Up"}, {SDL_SCANCODE_KP_2, "Down"}, {SDL_SCANCODE_KP_4, "Left"},
    {SDL_SCANCODE_KP_6, "Right"}, {SDL_SCANCODE_KP_7, "Home"}, {SDL_SCANCODE_KP_1, "End"},
    {SDL_SCANCODE_KP_9, "PageUp"}, {SDL_SCANCODE_KP_3, "PageDown"},
    {SDL_SCANCODE_KP_0, "Insert"}, {SDL_SCANCODE_KP_PERIOD, "Delete"},
    {SDL_SCANCODE_KP_5, "KP5"},
};
// clang-format on

static_assert(EveryEntryIsAPcKey(kKeys), "a key of the map is missing in the PC key table");

}  // namespace

std::optional<KeyCode> PcKeyFromSdl(SDL_Scancode code, bool shift) {
  for (const auto& e : kKeys) {
    if (e.sdl != code) continue;
    if (const PcKey* key = FindPcKey(e.pc_key)) return key->code(shift);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace host
