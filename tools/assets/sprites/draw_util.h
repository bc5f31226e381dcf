// Small cairo helpers shared by the sprite drawings: palette colours by index, filled
// and outlined shapes, and the step from a drawing to a sprite in the game palette.
#pragma once

#include <cstdint>
#include <functional>

#include "core/assets.h"
#include "core/shapes.h"

namespace assets::sprites {

// Sets the source colour to palette entry `index` (exact, so flat areas keep it).
void Colour(cairo_t* cr, int index);
// Fills the current path with `fill` and strokes it with `outline` (width in pixels;
// outline < 0 draws no outline).
void FillOutline(cairo_t* cr, int fill, int outline, double width = 1.0);
// The ellipse path of the pictures.
using assets::Ellipse;
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A thick line with round ends: an outline-coloured stroke, then the fill inside it.
void Limb(cairo_t* cr, double x1, double y1, double x2, double y2, double thickness, int fill,
          int outline);
void Polyline(cairo_t* cr, std::initializer_list<double> xy);

// Draws with `paint` on a transparent canvas and quantises it in sprite mode: what is
// left uncovered becomes the transparent colour, nothing painted becomes it.
Image RenderSprite(int width, int height, const std::function<void(cairo_t*)>& paint);

// The smallest rectangle holding every non-transparent pixel (x0 > x1 when empty).
struct Extent {
  int x0, y0, x1, y1;
};
Extent OpaqueExtent(const Image& image);

}  // namespace assets::sprites
