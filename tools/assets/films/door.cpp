// The storeroom door in the back room: shut as the room shows it (drzwi0), then
// swinging inwards on its left hinges (drzwi1, drzwi2) onto the stocked storeroom.
#include <cairo.h>

#include <cmath>

#include "films/sequences.h"
#include "pictures/back_room.h"
#include "pictures/paint.h"

namespace assets {

namespace {

constexpr double kX = 184, kY = 97, kW = 76, kH = 125;

void Storeroom(cairo_t* cr) {
  cairo_rectangle(cr, kX, kY, kW, kH);
  InkGlow(cr, kX + kW * 0.6, kY + kH * 0.45, 70, {68, 63, 61, 1});
  cairo_fill(cr);
  // Two shelves with sacks and jars, lit by the light from the door.
  for (double sy : {kY + 52, kY + 96}) {
    cairo_rectangle(cr, kX, sy, kW, 4);
    InkRamp(cr, kX, 0, kX + kW, 0, {64, 72});
    FillOutline(cr, 61, 1);
  }
  for (int k = 0; k < 3; ++k) {  // sacks of flour on the upper shelf
    const double sx = kX + 28 + k * 16;
    cairo_move_to(cr, sx - 7, kY + 52);
    cairo_curve_to(cr, sx - 9, kY + 36, sx - 4, kY + 30, sx, kY + 30);
    cairo_curve_to(cr, sx + 4, kY + 30, sx + 9, kY + 36, sx + 7, kY + 52);
    cairo_close_path(cr);
    InkRamp(cr, sx - 8, 0, sx + 8, 0, {42, 34, 24});
    FillOutline(cr, 8, 1);
  }
  for (int k = 0; k < 4; ++k) {  // jars on the lower shelf
    const double jx = kX + 26 + k * 12;
    cairo_rectangle(cr, jx - 4, kY + 82, 8, 14);
    InkRamp(cr, jx - 4, 0, jx + 4, 0, {36, 28, 18});
    FillOutline(cr, 6, 1);
    cairo_rectangle(cr, jx - 4, kY + 80, 8, 3);
    Ink(cr, 84);
    FillOutline(cr, 62, 0.8);
  }
  for (int k = 0; k < 2; ++k) {  // a keg on the floor
    const double kx = kX + 40 + k * 20;
    cairo_rectangle(cr, kx - 8, kY + 108, 16, 17);
    InkRamp(cr, kx - 8, 0, kx + 8, 0, {70, 80, 64});
    FillOutline(cr, 61, 1);
  }
}

// The door leaf turned `angle` away from the room on its left hinges.
void Leaf(cairo_t* cr, double angle) {
  const double far = kX + kW * std::cos(angle);
  const double dip = 9 * std::sin(angle);
  cairo_move_to(cr, kX, kY);
  cairo_line_to(cr, far, kY + dip);
  cairo_line_to(cr, far, kY + kH - dip * 0.7);
  cairo_line_to(cr, kX, kY + kH);
  cairo_close_path(cr);
  InkRamp(cr, kX, 0, far, 0, {74, 68, 63});
  FillOutline(cr, 61, 1.2);
  const auto at = [&](double u, double v) {  // u across the leaf 0..1, v down 0..1
    const double top = kY + dip * u, bottom = kY + kH - dip * 0.7 * u;
    return std::pair{kX + (far - kX) * u, top + (bottom - top) * v};
  };
  Ink(cr, 62);
  cairo_set_line_width(cr, 1);
  for (double u : {0.25, 0.5, 0.75}) {  // the planks
    auto [x0, y0] = at(u, 0);
    auto [x1, y1] = at(u, 1);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
  }
  cairo_stroke(cr);
  for (double v : {0.17, 0.8}) {  // the iron bands
    auto [x0, y0] = at(0.02, v);
    auto [x1, y1] = at(0.98, v);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Ink(cr, 20);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
}

}  // namespace

Image DoorFrame(int k) {
  return Crop(Render(640, 480,
                     [k](cairo_t* cr) {
                       DrawBackRoom(cr, {});
                       if (k == 0) return;
                       Storeroom(cr);
                       Leaf(cr, k == 1 ? 0.95 : 1.35);
                     }),
              184, 97, 82, 125);
}

}  // namespace assets
