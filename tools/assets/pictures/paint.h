// Drawing helpers of the pictures: textures from a fixed hash (grain, bricks, planks).
#pragma once

#include <cairo.h>

#include "core/assets.h"
#include "core/ink.h"
#include "core/render.h"
#include "core/shapes.h"

namespace assets {

// Little strokes of colour scattered over a rectangle (grain, flour, plaster).
void Speckle(cairo_t* cr, double x, double y, double w, double h, int index, int count, int seed,
             double size = 1.0, double alpha = 1.0);

// A brick wall: rows of bricks with mortar joints, lit from the top left.
void Bricks(cairo_t* cr, double x, double y, double w, double h, double brick_w, double brick_h,
            int seed);
// Horizontal planks with grain.
void Planks(cairo_t* cr, double x, double y, double w, double h, double plank_h, int seed);

}  // namespace assets
