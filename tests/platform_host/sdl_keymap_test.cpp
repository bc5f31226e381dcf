#include "platform/host/sdl_keymap.h"

#include <gtest/gtest.h>

namespace host {
namespace {

struct KeyCase {
  SDL_Scancode code;
  bool shift;
  uint8_t ascii, scan;
};

TEST(PcKeyFromSdl, GivesScanCodeAndCharacterAsTheBiosDoes) {
  const KeyCase cases[] = {
      {SDL_SCANCODE_A, false, 'a', 0x1E},        {SDL_SCANCODE_A, true, 'A', 0x1E},
      {SDL_SCANCODE_M, false, 'm', 0x32},        {SDL_SCANCODE_Z, true, 'Z', 0x2C},
      {SDL_SCANCODE_1, false, '1', 0x02},        {SDL_SCANCODE_0, false, '0', 0x0B},
      {SDL_SCANCODE_1, true, '!', 0x02},         {SDL_SCANCODE_RETURN, false, 13, 0x1C},
      {SDL_SCANCODE_KP_ENTER, false, 13, 0x1C},  {SDL_SCANCODE_ESCAPE, false, 27, 0x01},
      {SDL_SCANCODE_SPACE, false, ' ', 0x39},    {SDL_SCANCODE_BACKSPACE, false, 8, 0x0E},
      {SDL_SCANCODE_TAB, false, 9, 0x0F},        {SDL_SCANCODE_TAB, true, 0, 0x0F},
      {SDL_SCANCODE_UP, false, 0, 0x48},         {SDL_SCANCODE_DOWN, false, 0, 0x50},
      {SDL_SCANCODE_LEFT, false, 0, 0x4B},       {SDL_SCANCODE_RIGHT, true, 0, 0x4D},
      {SDL_SCANCODE_F1, false, 0, 0x3B},         {SDL_SCANCODE_F10, false, 0, 0x44},
      {SDL_SCANCODE_F11, false, 0, 0x85},        {SDL_SCANCODE_F12, false, 0, 0x86},
      {SDL_SCANCODE_KP_8, false, 0, 0x48},       {SDL_SCANCODE_KP_6, false, 0, 0x4D},
      {SDL_SCANCODE_KP_5, false, 0, 0x4C},       {SDL_SCANCODE_KP_PLUS, false, '+', 0x4E},
      {SDL_SCANCODE_KP_MINUS, false, '-', 0x4A},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << SDL_GetScancodeName(c.code) << " shift " << c.shift);
    const auto key = PcKeyFromSdl(c.code, c.shift);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->ascii, c.ascii);
    EXPECT_EQ(key->scan, c.scan);
  }
}

TEST(PcKeyFromSdl, KeysThePcDoesNotQueueGiveNothing) {
  for (const SDL_Scancode code : {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LALT, SDL_SCANCODE_LCTRL,
                                  SDL_SCANCODE_LGUI, SDL_SCANCODE_UNKNOWN}) {
    EXPECT_FALSE(PcKeyFromSdl(code, false).has_value()) << SDL_GetScancodeName(code);
  }
}

}  // namespace
}  // namespace host
