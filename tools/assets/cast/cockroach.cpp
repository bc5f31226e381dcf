#include "cast/cockroach.h"

#include "core/ink.h"

namespace assets::cast {

namespace {

constexpr int kShell = 67, kShellLight = 77, kShellShine = 84, kShellDark = 62, kLine = 2;

}  // namespace

void DrawCockroach(cairo_t* cr, Point at, double scale, double angle, int step) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -30, -20.5);  // drawn in the walking sprite's own pixels
  const double mid = 20.5;
  // Legs: three a side, alternating tripods.
  const double hips[3] = {38, 33, 28};
  for (int side = -1; side <= 1; side += 2) {
    for (int k = 0; k < 3; ++k) {
      const bool forward = ((k % 2 == 0) == (side < 0)) == (step % 2 == 0);
      const double swing = forward ? 5 : -4;
      const double base_x = k == 0 ? 45 : k == 1 ? 33 : 20;
      const double hx = hips[k], hy = mid + side * 5;
      const double kx = hx + (k == 0 ? 4 : k == 1 ? 0 : -5) + swing * 0.5, ky = mid + side * 12;
      const double fx = base_x + swing, fy = mid + side * 17.5;
      cairo_move_to(cr, hx, hy);
      cairo_line_to(cr, kx, ky);
      cairo_line_to(cr, fx, fy);
      Ink(cr, kLine);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
  }
  // Antennae sweeping forward.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 48, mid + side * 2);
    cairo_curve_to(cr, 53, mid + side * 5, 54, mid + side * 12, 55.5 - (step % 2 ? 1 : 0),
                   mid + side * (17 + (step % 2 ? 1 : 0)));
    Ink(cr, kLine);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Abdomen with the wing cases, pronotum, head.
  Ellipse(cr, 24, mid, 16, 9);
  Ink(cr, kShell);
  FillOutline(cr, kLine, 1.2);
  Ellipse(cr, 22, mid - 4, 10, 3);
  Ink(cr, kShellLight);
  cairo_fill(cr);
  Ellipse(cr, 19, mid - 5, 4, 1.3);
  Ink(cr, kShellShine);
  cairo_fill(cr);
  cairo_move_to(cr, 36, mid);
  cairo_line_to(cr, 9, mid + 1);
  Ink(cr, kShellDark);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Ellipse(cr, 40, mid, 6, 7.5);
  Ink(cr, 72);
  FillOutline(cr, kLine, 1.2);
  Ellipse(cr, 39, mid - 3, 3, 2);
  Ink(cr, 86);
  cairo_fill(cr);
  Ellipse(cr, 47, mid, 3.6, 4);
  Ink(cr, kShellDark);
  FillOutline(cr, kLine, 1);
  cairo_restore(cr);
}

}  // namespace assets::cast
