// The kit's 8x14 text font: printable ASCII and the Polish letters.
#pragma once

#include <array>
#include <cstdint>

namespace kit {

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 14;
inline constexpr int kFontGlyphs = 95 + 18;

struct Glyph {
  uint16_t code = 0;                        // Unicode code point
  std::array<uint8_t, kCellHeight> rows{};  // bit 7 is the leftmost pixel
};

extern const std::array<Glyph, kFontGlyphs> kFont8x14;

// The glyph of a code point; '?' for one the font does not have.
const Glyph& GlyphFor(uint32_t code);

}  // namespace kit
