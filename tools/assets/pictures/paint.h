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
// The floor as both rooms show it, in one projection: lines across the room stay level,
// lines into the room run to a vanishing point 272 pixels above the back wall's foot.
struct FloorView {
  double vanish_x;  // the vanishing point's column
  double wall_y;    // the row where the back wall meets the floor
  static constexpr double kVanishHeight = 272;
  double vanish_y() const { return wall_y - kVanishHeight; }
  // The column at row y of the line into the room that meets the wall at column x.
  double X(double x_at_wall, double y) const {
    return vanish_x + (x_at_wall - vanish_x) * (y - vanish_y()) / kVanishHeight;
  }
  // The row of the k-th line across the room from the wall, lines evenly spaced in
  // depth: `step` is the first row's share of the distance to the vanishing point.
  double Row(double k, double step) const { return vanish_y() + kVanishHeight / (1 - k * step); }
};

// A dark band along the foot of a wall, where the floor meets it (x0, y0) to (x1, y1),
// `depth` pixels into the room.
void WallShadow(cairo_t* cr, double x0, double y0, double x1, double y1, double depth);

// A shadow on the floor under something standing there: a flat dark ellipse.
void ContactShadow(cairo_t* cr, double cx, double cy, double rx, double ry);

// Horizontal planks with grain.
void Planks(cairo_t* cr, double x, double y, double w, double h, double plank_h, int seed);

}  // namespace assets
