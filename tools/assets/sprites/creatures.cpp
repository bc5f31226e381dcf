#include "sprites/creatures.h"

#include <cairo.h>

#include <cmath>

#include "sprites/draw_util.h"
#include "sprites/sprite_limits.h"

namespace assets::sprites {

namespace {

constexpr int kShell = 67, kShellLight = 77, kShellShine = 84, kShellDark = 62, kRoachLine = 2;
constexpr double kMidY = 20.5;

// A cockroach seen from above, head to the right, its head at x = 47 + shift.
void DrawRoach(cairo_t* cr, double shift, int step) {
  cairo_save(cr);
  cairo_translate(cr, shift, 0);
  // Legs: three a side, alternating tripods.
  const double hips[3] = {38, 33, 28};
  for (int side = -1; side <= 1; side += 2) {
    for (int k = 0; k < 3; ++k) {
      const bool forward = ((k % 2 == 0) == (side < 0)) == (step == 0);
      const double swing = forward ? 5 : -4;
      const double base_x = k == 0 ? 45 : k == 1 ? 33 : 20;
      const double hx = hips[k], hy = kMidY + side * 5;
      const double kx = hx + (k == 0 ? 4 : k == 1 ? 0 : -5) + swing * 0.5, ky = kMidY + side * 12;
      const double fx = base_x + swing, fy = kMidY + side * 17.5;
      cairo_move_to(cr, hx, hy);
      cairo_line_to(cr, kx, ky);
      cairo_line_to(cr, fx, fy);
      Colour(cr, kRoachLine);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
  }
  // Antennae sweeping forward.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 48, kMidY + side * 2);
    cairo_curve_to(cr, 53, kMidY + side * 5, 54, kMidY + side * 12, 55.5 - (step ? 1 : 0),
                   kMidY + side * (17 + (step ? 1 : 0)));
    Colour(cr, kRoachLine);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Abdomen with the wing cases, pronotum, head.
  Ellipse(cr, 24, kMidY, 16, 9);
  FillOutline(cr, kShell, kRoachLine, 1.2);
  Ellipse(cr, 22, kMidY - 4, 10, 3);
  Colour(cr, kShellLight);
  cairo_fill(cr);
  Ellipse(cr, 19, kMidY - 5, 4, 1.3);
  Colour(cr, kShellShine);
  cairo_fill(cr);
  cairo_move_to(cr, 36, kMidY);
  cairo_line_to(cr, 9, kMidY + 1);
  Colour(cr, kShellDark);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Ellipse(cr, 40, kMidY, 6, 7.5);
  FillOutline(cr, 72, kRoachLine, 1.2);
  Ellipse(cr, 39, kMidY - 3, 3, 2);
  Colour(cr, 86);
  cairo_fill(cr);
  Ellipse(cr, 47, kMidY, 3.6, 4);
  FillOutline(cr, kShellDark, kRoachLine, 1);
  cairo_restore(cr);
}

void Crack(cairo_t* cr) {
  Polyline(cr, {11, 3, 14, 9, 12, 15, 15, 21, 12, 27, 15, 33, 12, 38, 9, 38, 11, 33, 8, 27, 11,
                21, 8, 15, 10, 9, 8, 3});
  cairo_close_path(cr);
  FillOutline(cr, 2, 70, 1.2);
}

}  // namespace

Image RoachWalk(int step) {
  return RenderSprite(kRoachWidth, kRoachHeight, [&](cairo_t* cr) { DrawRoach(cr, 0, step); });
}

Image RoachEmerging(int stage) {
  // How far the head has come past the crack at each stage.
  const double shifts[5] = {0, -37, -29, -17, -7};
  return RenderSprite(kRoachWidth, kRoachHeight, [&](cairo_t* cr) {
    Crack(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 12.5, 0, kRoachWidth, kRoachHeight);
    cairo_clip(cr);
    DrawRoach(cr, shifts[stage], stage % 2);
    cairo_restore(cr);
  });
}

Image Dangler() {
  constexpr int kWidth = 43, kHeight = 48;
  const double cx = kDanglerThreadColumn + 0.5;
  return RenderSprite(kWidth, kHeight, [&](cairo_t* cr) {
    cairo_move_to(cr, cx, 0);  // the end of the thread
    cairo_line_to(cr, cx, 10);
    Colour(cr, 3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Eight bent legs, four a side, hanging round the body.
    for (int side = -1; side <= 1; side += 2) {
      for (int k = 0; k < 4; ++k) {
        const double hy = 24 + k * 3.5;
        const double kx = cx + side * (10 + k * 1.5), ky = hy - 9 + k * 5;
        const double fx = cx + side * (17 + (k % 2) * 3), fy = hy + 3 + k * 5;
        cairo_move_to(cr, cx + side * 4, hy);
        cairo_line_to(cr, kx, ky);
        cairo_line_to(cr, fx, fy);
        Colour(cr, 2);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke_preserve(cr);
        Colour(cr, 14);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
      }
    }
    // Abdomen (up, on the thread), head below with big eyes and fangs.
    Ellipse(cr, cx, 19, 9, 9.5);
    FillOutline(cr, 11, 1, 1.2);
    Ellipse(cr, cx - 3, 15, 3.5, 3);
    Colour(cr, 22);
    cairo_fill(cr);
    Polyline(cr, {cx, 15, cx + 3, 20, cx, 25, cx - 3, 20});  // red mark
    cairo_close_path(cr);
    Colour(cr, 152);
    cairo_fill(cr);
    Ellipse(cr, cx, 33, 6.5, 5.5);
    FillOutline(cr, 14, 1, 1.2);
    for (int side = -1; side <= 1; side += 2) {
      Ellipse(cr, cx + side * 2.8, 32, 2.4, 2.6);
      FillOutline(cr, 57, 1, 0.7);
      Ellipse(cr, cx + side * 2.4, 33, 1.1, 1.2);
      Colour(cr, 1);
      cairo_fill(cr);
      cairo_move_to(cr, cx + side * 1.8, 37);
      cairo_line_to(cr, cx + side * 1.2, 41);
      cairo_line_to(cr, cx + side * 0.2, 37.5);
      FillOutline(cr, 56, 1, 0.7);
    }
  });
}

}  // namespace assets::sprites
