// Text in the bitmap faces: stamped into indexed pictures in exact palette colours,
// or painted into a cairo drawing pixel for pixel; and the pixels a label must have.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "core/assets.h"

namespace assets {

// The label with its x taken as the middle of the line.
TextLabel Centred(TextLabel label);
// Labels moved by (dx, dy): those of a room as a piece cut from it sees them.
std::vector<TextLabel> Shifted(const std::vector<TextLabel>& labels, int dx, int dy);

// Every pixel a label sets, with its colour: the shadow first, then the ring, then the
// letters (later ones win where they meet).
struct TextPixel {
  int x, y;
  uint8_t colour;
};
std::vector<TextPixel> LabelPixels(const TextLabel& label);

// Paints the labels over the picture (what falls outside it is left out).
void StampText(Image& image, const std::vector<TextLabel>& labels);
// A picture's pixels that differ from its labels' colours, label by label ("" none).
std::string TextMismatches(const Image& image, const std::vector<TextLabel>& labels);

// A line of text in a face in the current source colour, its top-left at (x, y) of the
// user space, each set pixel a device pixel (scale and rotation do not apply).
void PaintText(cairo_t* cr, const std::string& utf8, Face face, double x, double y);

}  // namespace assets
