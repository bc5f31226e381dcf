#include "core/assets.h"

namespace assets {

namespace {

// The game's fixed palette in 6-bit DAC levels: greys 1-60, browns 61-100, yellow to
// red 101-160, black 161-250, light grey 251-255. Colour 0 stays black.
std::vector<uint32_t> BuildPalette() {
  std::vector<uint32_t> rgb(256, 0);
  auto level = [](int v) { return static_cast<uint32_t>(v * 255 / 63); };
  for (int k = 1; k < 256; ++k) {
    int r = 0, g = 0, b = 0;
    if (k <= 60) {
      r = g = b = k;
    } else if (k <= 100) {
      r = k - 41;
      g = 10 + (k - 61) / 2;
    } else if (k == 101) {
      r = 63;
      g = 63;
    } else if (k <= 160) {
      r = 63;
      g = 164 - k;
    } else if (k >= 251) {
      r = g = b = 47;
    }
    rgb[k] = (level(r) << 16) | (level(g) << 8) | level(b);
  }
  return rgb;
}

}  // namespace

const std::vector<uint32_t>& PaletteRgb() {
  static const std::vector<uint32_t> palette = BuildPalette();
  return palette;
}

}  // namespace assets
