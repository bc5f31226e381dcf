// The colours a VGA card loads into its DAC when it enters a 256-colour mode: the 16
// EGA colours, 16 greys, then 9 ramps of 24 hues (high, medium and low intensity,
// each at full, medium and low saturation), and 8 blacks.
#pragma once

#include <array>
#include <cstdint>

namespace kit {

constexpr std::array<uint8_t, 768> MakeVgaDefaultDac() {
  std::array<uint8_t, 768> dac{};
  constexpr uint8_t kEga[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                   {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                                   {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                   {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  constexpr uint8_t kGreys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
  // Per intensity and saturation, the five levels a hue ramp steps through.
  constexpr uint8_t kLevels[9][5] = {
      {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
      {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
      {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16}};
  // Blue, magenta, red, yellow, green, cyan and back, as level indices per channel.
  constexpr uint8_t kHues[24][3] = {
      {0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3}, {4, 0, 2}, {4, 0, 1},
      {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {1, 4, 0},
      {0, 4, 0}, {0, 4, 1}, {0, 4, 2}, {0, 4, 3}, {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4}};
  for (int c = 0; c < 16; ++c)
    for (int i = 0; i < 3; ++i) dac[3 * c + i] = kEga[c][i];
  for (int c = 0; c < 16; ++c)
    for (int i = 0; i < 3; ++i) dac[3 * (16 + c) + i] = kGreys[c];
  for (int ramp = 0; ramp < 9; ++ramp)
    for (int h = 0; h < 24; ++h)
      for (int i = 0; i < 3; ++i) dac[3 * (32 + 24 * ramp + h) + i] = kLevels[ramp][kHues[h][i]];
  return dac;  // 248..255 stay black
}

}  // namespace kit
