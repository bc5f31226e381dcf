// Lines, filled rectangles and text on the draw page, clipped to the clip rectangle.
// Coordinates are any 16-bit values: nothing outside the clip is ever touched.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/kit/video.h"

namespace kit {

// Filled rectangle, corners in either order, edges included.
void FillRect(Video& video, int colour, int x1, int y1, int x2, int y2);

// Line with both ends drawn: one pixel per step along the longer axis, the other
// coordinate rounded to the nearest (halves away from the start).
void DrawLine(Video& video, int colour, int x1, int y1, int x2, int y2);

// Text in 8x14 cells from the top-left (x, y), opaque: glyph in fg, the rest bg.
// The text is UTF-8; each character takes one cell.
void DrawText(Video& video, int fg, int bg, std::string_view text, int x, int y);

// The part of [x, x + length) inside [lo, hi]; false when none.
inline bool ClipSpan(int& x, int& length, int lo, int hi) {
  int a = std::max(x, lo);
  int b = std::min(x + length - 1, hi);
  if (b < a) return false;
  x = a;
  length = b - a + 1;
  return true;
}

}  // namespace kit
