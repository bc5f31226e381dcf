// Cairo path shapes and strokes shared by every drawing.
#pragma once

#include <cairo.h>

#include <initializer_list>

namespace assets {

struct Point {
  double x, y;
};

// Adds an ellipse centred at (cx, cy) with radii rx, ry to the path, as a sub-path of
// its own.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A rectangle with rounded corners of radius r, as a sub-path of its own.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A path through the points x0, y0, x1, y1, ... (not closed).
void Polyline(cairo_t* cr, std::initializer_list<double> xy);
// A thick stroke with round ends through the points: palette colour `outline` one
// pixel wider on each side, then `fill` inside it.
void Limb(cairo_t* cr, std::initializer_list<Point> points, double thickness, int fill,
          int outline);

}  // namespace assets
