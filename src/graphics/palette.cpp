#include "graphics/palette.h"

#include "platform/kit/kit.h"

namespace game {

// The ramps come from levels carried from colour to colour, as the original routine
// computed them; the working values start at 0 on every call.
void BuildGamePalette(kit::Kit& kit, Palettes& p) {
  int16_t red = 0, green = 0, blue = 0, counter = 0;
  for (int k = 1; k <= 255; ++k) {
    if (k < 61) {
      ++red;
      ++green;
      ++blue;
    }
    if (k == 61) {
      red = 20;
      green = 10;
      blue = 0;
    }
    if (k > 61 && k < 102) {
      ++red;
      ++counter;
    }
    if (counter > 1) {
      counter = 0;
      ++green;
    }
    if (k == 101) {
      red = 63;
      green = 63;
    }
    if (k > 101 && k < 161) --green;
    if (k > 160) red = green = blue = 0;
    p.GamePalette[3 * k] = static_cast<uint8_t>(red);
    p.GamePalette[3 * k + 1] = static_cast<uint8_t>(green);
    p.GamePalette[3 * k + 2] = static_cast<uint8_t>(blue);
    if (k > 250) p.GamePalette[3 * k] = p.GamePalette[3 * k + 1] = p.GamePalette[3 * k + 2] = 47;
  }
  kit.SetPaletteRange(p.GamePalette.data(), 1, 255);
}

}  // namespace game
