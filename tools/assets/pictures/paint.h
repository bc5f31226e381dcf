// Drawing helpers shared by the pictures: palette colours as cairo sources, ramps,
// outlined shapes, textures from a fixed hash (so every run draws the same), crops.
#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "core/assets.h"
#include "core/shapes.h"

namespace assets {

// Sets the source to palette colour `index` (optionally see-through).
void Ink(cairo_t* cr, int index, double alpha = 1.0);
// A linear ramp through palette colours, evenly spaced from (x0,y0) to (x1,y1).
void InkRamp(cairo_t* cr, double x0, double y0, double x1, double y1,
             std::initializer_list<int> indices);
// A radial ramp from the centre outwards.
void InkGlow(cairo_t* cr, double cx, double cy, double r, std::initializer_list<int> indices);

// A fine 2x2 checker of two palette colours: the old way to mix a colour between them.
void InkMix(cairo_t* cr, int a, int b);

// Fills the current path with the current source, keeps the path, outlines it.
void FillOutline(cairo_t* cr, int outline, double width = 1.5);

// A value in [0, 1) fixed by its arguments.
double Hash(int x, int y, int seed);

// Little strokes of colour scattered over a rectangle (grain, flour, plaster).
void Speckle(cairo_t* cr, double x, double y, double w, double h, int index, int count, int seed,
             double size = 1.0, double alpha = 1.0);

// A brick wall: rows of bricks with mortar joints, lit from the top left.
void Bricks(cairo_t* cr, double x, double y, double w, double h, double brick_w, double brick_h,
            int seed);
// Horizontal planks with grain.
void Planks(cairo_t* cr, double x, double y, double w, double h, double plank_h, int seed);

// A bread roll (kaiser roll) centred at (cx, cy).
void Roll(cairo_t* cr, double cx, double cy, double rx, double ry);

// Text with a dark outline and a shadow to the bottom right, then the fill.
TextSize OutlinedText(cairo_t* cr, const std::string& utf8, const std::string& font, double x,
                      double y, int fill, int outline);

// Quantising options: ordered 4x4 dither of the given spread, default colours.
QuantizeOptions Dithered(float amount);

// OutlinedText centred on column `cx`.
TextSize CentredText(cairo_t* cr, const std::string& utf8, const std::string& font, double cx,
                     double y, int fill, int outline);

// Renders with `draw` on a w x h canvas and quantises.
Image Render(int w, int h, const std::function<void(cairo_t*)>& draw,
             const QuantizeOptions& options = {});
// A rectangle of an image.
Image Crop(const Image& image, int x, int y, int w, int h);
// Pastes `part` into `image` at (x, y).
void Paste(Image& image, const Image& part, int x, int y);
// Every pixel where `mask` (a canvas drawn in white) is at least half covered takes
// colour `index` (the menu items, the empty-basket hint).
void Stamp(Image& image, const Canvas& mask, uint8_t index);

}  // namespace assets
