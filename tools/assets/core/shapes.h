// Cairo path shapes shared by the pictures, the sequences and the sprites.
#pragma once

#include <cairo.h>

namespace assets {

// Adds an ellipse centred at (cx, cy) with radii rx, ry to the path, as a sub-path of
// its own.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

}  // namespace assets
