// The one drawing vocabulary of the generator: palette colours as cairo sources, ramps
// and mixes of palette colours, the outlined fill, and a fixed hash for textures.
#pragma once

#include <cairo.h>

#include <initializer_list>

namespace assets {

// Sets the source to palette colour `index` (optionally see-through).
void Ink(cairo_t* cr, int index, double alpha = 1.0);
// A linear ramp through palette colours, evenly spaced from (x0,y0) to (x1,y1): only
// those colours, in flat bands, with an ordered (Bayer 4x4) dither between neighbours.
void InkRamp(cairo_t* cr, double x0, double y0, double x1, double y1,
             std::initializer_list<int> indices);
// The same ramp from the centre outwards.
void InkGlow(cairo_t* cr, double cx, double cy, double r, std::initializer_list<int> indices);
// A fine 2x2 checker of two palette colours: the old way to mix a colour between them.
void InkMix(cairo_t* cr, int a, int b);

// Fills the current path with the current source, then outlines it in palette colour
// `outline` (none when it is negative). The path is used up.
void FillOutline(cairo_t* cr, int outline, double width = 1.0);

// A value in [0, 1) fixed by its arguments.
double Hash(int x, int y, int seed);

}  // namespace assets
