#include "cast/customer.h"

#include <cmath>

#include "cast/props.h"
#include "core/ink.h"

namespace assets::cast {

namespace {

// An arm in her coat's sleeve from the shoulder to the hand.
void Arm(cairo_t* cr, Point shoulder, Point hand) {
  Limb(cr, {shoulder, hand}, 7.5, 150, 62);
  Ellipse(cr, hand.x, hand.y, 4, 4);
  Ink(cr, 122);
  FillOutline(cr, 76, 1);
}

}  // namespace

void DrawCoin(cairo_t* cr, double x, double y) {
  Ellipse(cr, x, y, 4, 2);
  Ink(cr, 106);
  FillOutline(cr, 76, 1);
}

void DrawCustomer(cairo_t* cr, const CustomerPose& pose, Point feet, double scale) {
  cairo_save(cr);
  cairo_translate(cr, feet.x, feet.y);
  cairo_scale(cr, scale, scale);
  // Legs and shoes.
  for (double lx : {-9.0, 3.0}) {
    cairo_rectangle(cr, lx, -22, 6, 20);
    Ink(cr, 36);
    FillOutline(cr, 10, 1);
    Ellipse(cr, lx + 3, -2, 6, 3);
    Ink(cr, 63);
    FillOutline(cr, 2, 1);
  }
  // Her long red coat.
  cairo_move_to(cr, -24, -20);
  cairo_curve_to(cr, -22, -50, -20, -74, 0, -80);
  cairo_curve_to(cr, 20, -74, 22, -50, 24, -20);
  cairo_close_path(cr);
  InkRamp(cr, -24, 0, 24, 0, {144, 152, 156, 159});
  FillOutline(cr, 62, 1.5);
  for (double by : {-66.0, -54.0, -42.0, -30.0}) {  // buttons
    Ellipse(cr, 0, by, 1.8, 1.8);
    Ink(cr, 101);
    FillOutline(cr, 63, 0.8);
  }
  // The arm with the basket.
  Arm(cr, {-18, -70}, {-24, -44});
  cairo_move_to(cr, -36, -44);
  cairo_line_to(cr, -14, -44);
  cairo_line_to(cr, -17, -28);
  cairo_line_to(cr, -33, -28);
  cairo_close_path(cr);
  InkRamp(cr, -36, -44, -14, -28, {96, 84, 72});
  FillOutline(cr, 62, 1.2);
  DrawRoll(cr, -25, -46, 6, 4);
  cairo_arc(cr, -25, -44, 10, M_PI, 2 * M_PI);
  Ink(cr, 66);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The other arm: pointing, paying or folded.
  if (pose.pointing) {
    Arm(cr, {18, -70}, {36, -96});
  } else if (pose.paying) {
    Arm(cr, {18, -70}, {8, -36});
    DrawCoin(cr, 8, -41);
  } else {
    Arm(cr, {18, -70}, {10, -50});
  }
  // Face and the headscarf tied under the chin.
  Ellipse(cr, 0, -90, 11, 12);
  InkGlow(cr, -3, -94, 15, {120, 126, 94});
  FillOutline(cr, 63, 1.2);
  Ink(cr, 2);
  Ellipse(cr, -4, -92, 1.4, 1.8);
  cairo_fill(cr);
  Ellipse(cr, 4, -92, 1.4, 1.8);
  cairo_fill(cr);
  Ellipse(cr, -7, -86, 2.5, 1.5);  // cheeks
  Ellipse(cr, 7, -86, 2.5, 1.5);
  Ink(cr, 140, 0.7);
  cairo_fill(cr);
  if (pose.talking) {
    Ellipse(cr, 0, -84, 3, 2.5);
    Ink(cr, 70);
    FillOutline(cr, 62, 1);
  } else {
    cairo_move_to(cr, -3, -84);
    cairo_curve_to(cr, -1, -82.5, 1, -82.5, 3, -84);
    Ink(cr, 62);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, -14, -84);
  cairo_curve_to(cr, -18, -108, 18, -108, 14, -84);
  cairo_curve_to(cr, 12, -98, -12, -98, -14, -84);
  cairo_close_path(cr);
  InkRamp(cr, -14, -106, 14, -84, {108, 116, 128});
  FillOutline(cr, 80, 1.2);
  cairo_move_to(cr, -4, -78);
  cairo_line_to(cr, 4, -78);
  cairo_line_to(cr, 0, -72);
  cairo_close_path(cr);
  Ink(cr, 116);
  FillOutline(cr, 80, 1);
  cairo_restore(cr);
}

}  // namespace assets::cast
