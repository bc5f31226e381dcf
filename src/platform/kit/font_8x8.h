// The 8x8 text font of the BIOS's console in 320x200: printable ASCII only, as a PC's
// ROM font has it (no Polish letters).
#pragma once

#include <array>
#include <cstdint>

namespace kit {

inline constexpr int kSmallCellHeight = 8;
inline constexpr int kFont8x8Glyphs = 95;

struct Glyph8x8 {
  uint16_t code = 0;                             // Unicode code point
  std::array<uint8_t, kSmallCellHeight> rows{};  // bit 7 is the leftmost pixel
};

extern const std::array<Glyph8x8, kFont8x8Glyphs> kFont8x8;

// The glyph of a code point; '?' for one the font does not have.
inline const Glyph8x8& Glyph8x8For(uint32_t code) {
  return kFont8x8[code >= 32 && code <= 126 ? code - 32 : '?' - 32];
}

}  // namespace kit
