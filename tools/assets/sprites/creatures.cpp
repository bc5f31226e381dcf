#include "sprites/creatures.h"

#include <cairo.h>

#include <cmath>

#include "cast/cockroach.h"
#include "core/ink.h"
#include "core/render.h"
#include "sprites/sprite_limits.h"

namespace assets::sprites {

namespace {

// Where the walking pictures have the middle of the cockroach's body.
constexpr Point kRoachMiddle{30, 20.5};

void Crack(cairo_t* cr) {
  Polyline(cr, {11, 3,  14, 9,  12, 15, 15, 21, 12, 27, 15, 33, 12, 38,
                9,  38, 11, 33, 8,  27, 11, 21, 8,  15, 10, 9,  8,  3});
  cairo_close_path(cr);
  Ink(cr, 2);
  FillOutline(cr, 70, 1.2);
}

}  // namespace

Image RoachWalk(int step) {
  return RenderSprite(kRoachWidth, kRoachHeight,
                      [&](cairo_t* cr) { cast::DrawCockroach(cr, kRoachMiddle, 1, 0, step); });
}

Image RoachEmerging(int stage) {
  // How far the head has come past the crack at each stage.
  const double shifts[5] = {0, -37, -29, -17, -7};
  return RenderSprite(kRoachWidth, kRoachHeight, [&](cairo_t* cr) {
    Crack(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 12.5, 0, kRoachWidth, kRoachHeight);
    cairo_clip(cr);
    cast::DrawCockroach(cr, {kRoachMiddle.x + shifts[stage], kRoachMiddle.y}, 1, 0, stage % 2);
    cairo_restore(cr);
  });
}

Image Dangler() {
  // Everything hangs above row 40: in the back room it rests at y -40 for good, and only
  // its rows from 40 on would show at the top of the room.
  constexpr int kWidth = 43, kHeight = kDanglerShownRows;
  const double cx = kDanglerThreadColumn + 0.5;
  return RenderSprite(kWidth, kHeight, [&](cairo_t* cr) {
    cairo_move_to(cr, cx, 0);  // the end of the thread
    cairo_line_to(cr, cx, 6);
    Ink(cr, 3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Eight bent legs, four a side, hanging round the body, lit at the knees.
    for (int side = -1; side <= 1; side += 2) {
      for (int k = 0; k < 4; ++k) {
        const double hy = 17 + k * 3;
        const double kx = cx + side * (10 + k * 1.5), ky = hy - 8 + k * 4;
        const double fx = cx + side * (17 + (k % 2) * 3), fy = hy + 2 + k * 4;
        cairo_move_to(cr, cx + side * 4, hy);
        cairo_line_to(cr, kx, ky);
        cairo_line_to(cr, fx, fy);
        Ink(cr, 2);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke_preserve(cr);
        Ink(cr, 20);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
      }
    }
    // Abdomen (up, on the thread), head below with big eyes and fangs.
    Ellipse(cr, cx, 14, 8.5, 8.5);
    Ink(cr, 11);
    FillOutline(cr, 2, 1.2);
    Ellipse(cr, cx - 3, 10, 3.5, 2.5);
    Ink(cr, 24);
    cairo_fill(cr);
    Polyline(cr, {cx, 10, cx + 3, 15, cx, 20, cx - 3, 15});  // red mark
    cairo_close_path(cr);
    Ink(cr, 152);
    cairo_fill(cr);
    Ellipse(cr, cx, 27, 6.5, 5);
    Ink(cr, 14);
    FillOutline(cr, 2, 1.2);
    for (int side = -1; side <= 1; side += 2) {
      cairo_rectangle(cr, cx + side * 3 - 1.5, 25, 3, 3);  // eyes, a glint in each
      Ink(cr, 57);
      FillOutline(cr, 2, 0.7);
      cairo_rectangle(cr, cx + side * 3 - (side > 0 ? 0 : 1), 26, 1, 1);
      Ink(cr, 2);
      cairo_fill(cr);
      cairo_move_to(cr, cx + side * 1.8, 31);
      cairo_line_to(cr, cx + side * 1.2, 35);
      cairo_line_to(cr, cx + side * 0.2, 31.5);
      Ink(cr, 56);
      FillOutline(cr, 2, 0.7);
    }
  });
}

}  // namespace assets::sprites
