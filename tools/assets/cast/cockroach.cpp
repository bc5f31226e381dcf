#include "cast/cockroach.h"

#include <cmath>

#include "core/ink.h"

namespace assets::cast {

namespace {

// A near-black glossy body reads on the brown boards: its sheen in warm browns, a light
// amber rim round it where the lamp catches its edge.
constexpr int kShell = 3, kShellSheen = 66, kShellLight = 74, kShine = 104, kRim = 92;
constexpr int kLine = 2, kLeg = 2;

}  // namespace

void DrawCockroach(cairo_t* cr, Point at, double scale, double angle, int step) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -30, -20.5);  // drawn in the walking sprite's own pixels
  const double mid = 20.5;
  // Legs: three a side, alternating tripods, dark with a light knee.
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
      Ink(cr, kLeg);
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
      cairo_rectangle(cr, std::floor(kx), std::floor(ky), 1, 1);  // the knee catches the light
      Ink(cr, kRim);
      cairo_fill(cr);
    }
  }
  // Antennae sweeping forward.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 48, mid + side * 2);
    cairo_curve_to(cr, 53, mid + side * 5, 54, mid + side * 12, 55.5 - (step % 2 ? 1 : 0),
                   mid + side * (17 + (step % 2 ? 1 : 0)));
    Ink(cr, kLeg);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // Abdomen under the wing cases: the light rim, then the dark shell inside it.
  Ellipse(cr, 24, mid, 16.5, 9.5);
  Ink(cr, kRim);
  cairo_fill(cr);
  Ellipse(cr, 24.5, mid + 0.5, 15, 8);
  Ink(cr, kShell);
  cairo_fill(cr);
  // The two wing cases' sheen, brighter on the lit (upper) one, and a glint.
  Ellipse(cr, 22, mid - 4, 10, 2.6);
  Ink(cr, kShellLight);
  cairo_fill(cr);
  Ellipse(cr, 23, mid + 4, 8, 1.6);
  Ink(cr, kShellSheen);
  cairo_fill(cr);
  cairo_rectangle(cr, 16, mid - 6, 4, 1);
  Ink(cr, kShine);
  cairo_fill(cr);
  cairo_move_to(cr, 38, mid + 0.5);  // the seam between the wing cases
  cairo_line_to(cr, 10, mid + 0.5);
  Ink(cr, kLine);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Pronotum and head, rimmed the same way.
  Ellipse(cr, 40, mid, 6.5, 8);
  Ink(cr, kRim);
  cairo_fill(cr);
  Ellipse(cr, 40.5, mid + 0.5, 5, 6.5);
  Ink(cr, kShell);
  cairo_fill(cr);
  Ellipse(cr, 39, mid - 3, 2.5, 1.6);
  Ink(cr, kShellLight);
  cairo_fill(cr);
  Ellipse(cr, 47, mid, 3.8, 4.2);
  Ink(cr, kRim);
  cairo_fill(cr);
  Ellipse(cr, 47.5, mid + 0.3, 2.6, 3);
  Ink(cr, kShell);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assets::cast
