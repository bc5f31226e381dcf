#include "pictures/figures.h"

#include <cmath>

#include "pictures/paint.h"

namespace assets {

void Star(cairo_t* cr, double cx, double cy, double r, int fill, int outline) {
  for (int k = 0; k < 10; ++k) {
    const double a = -M_PI / 2 + k * M_PI / 5;
    const double rr = (k % 2) ? r * 0.45 : r;
    if (k == 0)
      cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    else
      cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  Ink(cr, fill);
  FillOutline(cr, outline, 1);
}

void BakersCap(cairo_t* cr, int shade) {
  cairo_move_to(cr, -11, -98);
  cairo_curve_to(cr, -24, -104, -20, -126, -8, -122);
  cairo_curve_to(cr, -4, -132, 8, -132, 10, -122);
  cairo_curve_to(cr, 22, -126, 24, -104, 11, -98);
  cairo_close_path(cr);
  InkRamp(cr, -20, -130, 20, -98, {59, 56, shade});
  FillOutline(cr, 28, 1.2);
  cairo_rectangle(cr, -12, -101, 24, 5);
  Ink(cr, 50);
  FillOutline(cr, 28, 1);
}

void Baker(cairo_t* cr, double x, double y, double scale, bool arm_up) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  // Legs and shoes.
  for (double lx : {-12.0, 4.0}) {
    cairo_rectangle(cr, lx, -34, 9, 30);
    InkRamp(cr, lx, 0, lx + 9, 0, {30, 22});
    FillOutline(cr, 4, 1);
    Ellipse(cr, lx + 4, -3, 8, 4);
    Ink(cr, 6);
    FillOutline(cr, 2, 1);
  }
  // Body with the white apron.
  cairo_move_to(cr, -22, -34);
  cairo_curve_to(cr, -24, -60, -20, -74, 0, -76);
  cairo_curve_to(cr, 20, -74, 24, -60, 22, -34);
  cairo_close_path(cr);
  InkRamp(cr, -22, 0, 22, 0, {57, 52, 44});
  FillOutline(cr, 20, 1.5);
  cairo_move_to(cr, -14, -36);
  cairo_line_to(cr, -14, -62);
  cairo_line_to(cr, 14, -62);
  cairo_line_to(cr, 14, -36);
  cairo_close_path(cr);
  InkRamp(cr, -14, 0, 14, 0, {59, 54, 48});
  FillOutline(cr, 28, 1);
  // Arms.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  auto arm = [&](double x0, double y0, double x1, double y1) {
    Ink(cr, 20);
    cairo_set_line_width(cr, 10);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    Ink(cr, 54);
    cairo_set_line_width(cr, 7.5);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    Ellipse(cr, x1, y1, 5, 5);
    Ink(cr, 122);
    FillOutline(cr, 76, 1);
  };
  arm(-18, -66, -26, -42);
  if (arm_up)
    arm(18, -66, 30, -96);
  else
    arm(18, -66, 26, -42);
  // Head.
  Ellipse(cr, 0, -88, 13, 14);
  InkGlow(cr, -4, -93, 18, {120, 126, 92});
  FillOutline(cr, 63, 1.2);
  Ellipse(cr, 0, -82, 3.5, 2.5);  // nose
  Ink(cr, 130);
  FillOutline(cr, 76, 1);
  Ink(cr, 2);
  Ellipse(cr, -5, -90, 1.6, 2);
  cairo_fill(cr);
  Ellipse(cr, 5, -90, 1.6, 2);
  cairo_fill(cr);
  // Moustache.
  cairo_move_to(cr, -9, -77);
  cairo_curve_to(cr, -5, -82, 5, -82, 9, -77);
  cairo_curve_to(cr, 4, -79, -4, -79, -9, -77);
  Ink(cr, 64);
  FillOutline(cr, 62, 1);
  BakersCap(cr, 48);
  cairo_restore(cr);
}

void Mouse(cairo_t* cr, double x, double y, double scale, bool stunned, bool facing_left) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, facing_left ? -scale : scale, scale);
  if (stunned) cairo_rotate(cr, 0.25);
  // Tail.
  cairo_move_to(cr, -16, 4);
  cairo_curve_to(cr, -30, 8, -34, -6, -44, 0);
  Ink(cr, 24);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Body and head.
  Ellipse(cr, -2, 0, 18, 10);
  InkRamp(cr, 0, -10, 0, 10, {36, 30, 20});
  FillOutline(cr, 6, 1.2);
  cairo_move_to(cr, 10, -6);
  cairo_curve_to(cr, 18, -10, 26, -4, 30, 2);
  cairo_curve_to(cr, 24, 6, 14, 8, 10, 6);
  cairo_close_path(cr);
  InkRamp(cr, 10, -8, 30, 6, {38, 32});
  FillOutline(cr, 6, 1.2);
  Ellipse(cr, 12, -10, 6, 6);
  Ink(cr, 34);
  FillOutline(cr, 6, 1);
  Ellipse(cr, 12, -10, 3, 3);
  Ink(cr, 134);
  cairo_fill(cr);
  Ellipse(cr, 30, 2, 2, 2);
  Ink(cr, 2);
  cairo_fill(cr);
  // Eyes: crosses when stunned.
  Ink(cr, 2);
  cairo_set_line_width(cr, 1.2);
  if (stunned) {
    cairo_move_to(cr, 18, -4);
    cairo_line_to(cr, 22, 0);
    cairo_move_to(cr, 22, -4);
    cairo_line_to(cr, 18, 0);
    cairo_stroke(cr);
  } else {
    Ellipse(cr, 20, -2, 1.5, 1.5);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  if (stunned) {
    for (int k = 0; k < 3; ++k) {
      Star(cr, x - 10 * scale + k * 12 * scale, y - 20 * scale - (k % 2) * 5 * scale, 4.5 * scale,
           101, 110);
    }
  }
}

void Key(cairo_t* cr, double x, double y, double scale, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Ellipse(cr, 0, 0, 12, 12);
  Ellipse(cr, 0, 0, 6, 6);
  InkRamp(cr, -12, -12, 12, 12, {101, 108, 118, 96});
  FillOutline(cr, 63, 1.2);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_rectangle(cr, 11, -3, 40, 6);
  cairo_rectangle(cr, 38, 3, 5, 9);
  cairo_rectangle(cr, 46, 3, 5, 7);
  InkRamp(cr, 0, -3, 0, 10, {104, 114, 96});
  FillOutline(cr, 63, 1.2);
  cairo_restore(cr);
}

void WheatEar(cairo_t* cr, double x, double y, double length, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  Ink(cr, 96);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, -length);
  cairo_stroke(cr);
  for (int k = 0; k < 6; ++k) {
    const double gy = -length + 4 + k * 6;
    for (double side : {-1.0, 1.0}) {
      cairo_save(cr);
      cairo_translate(cr, side * 3, gy);
      cairo_rotate(cr, side * 0.5);
      cairo_scale(cr, 2.6, 5);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      InkRamp(cr, -3, gy - 5, 3, gy + 5, {106, 112, 98});
      FillOutline(cr, 90, 0.8);
    }
  }
  cairo_restore(cr);
}

}  // namespace assets
