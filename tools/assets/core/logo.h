// Lettering for titles: a word set in a bitmap face, doubled with Scale2x so that its
// steps become smooth diagonals, then finished the way a title was painted by hand:
// bands of colour down the letters with a checker row between two bands, a lit upper
// left edge, a thick outline and a drop shadow.
#pragma once

#include <string>
#include <vector>

#include "core/assets.h"

namespace assets {

struct LogoStyle {
  Face face = Face::Title;
  bool doubled = true;         // Scale2x, twice the face's size
  std::vector<uint8_t> bands;  // letter colours from their top down, in equal bands
  int highlight = -1;          // the lit upper-left edge of every stroke
  int outline = -1;            // the ring round the letters
  int outline_width = 1;
  int shadow = -1;  // the shadow below and right of the ring
  int shadow_offset = 2;
  bool roll_dots = false;  // the dots over i and j painted as little bread rolls
};

// The word as a picture, trimmed to what it paints, transparent (kTransparent)
// between the letters.
Image Logo(const std::string& text, const LogoStyle& style);

// Pastes the pixels of `part` that are not kTransparent at (x, y) (cut at the edges).
void PasteOver(Image& image, const Image& part, int x, int y);

}  // namespace assets
