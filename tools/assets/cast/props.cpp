#include "cast/props.h"

#include <algorithm>
#include <cmath>

#include "core/ink.h"

namespace assets::cast {

namespace {

// The dark outline of the small things the hero throws and catches, so that they read
// on any background.
constexpr int kPropOutline = 5;

}  // namespace

void DrawRoll(cairo_t* cr, double cx, double cy, double rx, double ry) {
  const double line = std::max(1.0, rx / 8);
  Ellipse(cr, cx, cy, rx, ry);
  Ink(cr, 92);
  FillOutline(cr, kPropOutline, line);
  Ellipse(cr, cx - rx * 0.2, cy - ry * 0.26, rx * 0.7, ry * 0.58);  // the lighter top crust
  Ink(cr, 112);
  cairo_fill(cr);
  Ellipse(cr, cx - rx * 0.35, cy - ry * 0.45, rx * 0.28, ry * 0.2);
  Ink(cr, 104);
  cairo_fill(cr);
  // Two scores across the top.
  Ink(cr, 74);
  cairo_set_line_width(cr, std::max(1.0, rx * 0.12));
  for (double s : {-0.3, 0.25}) {
    cairo_move_to(cr, cx + rx * (s - 0.15), cy - ry * 0.58);
    cairo_curve_to(cr, cx + rx * s, cy - ry * 0.13, cx + rx * s, cy + ry * 0.13,
                   cx + rx * (s + 0.1), cy + ry * 0.45);
    cairo_stroke(cr);
  }
}

void DrawBroom(cairo_t* cr, Point top, Point tip, double scale) {
  const double len = std::max(1.0, std::hypot(tip.x - top.x, tip.y - top.y));
  const double dx = (tip.x - top.x) / len, dy = (tip.y - top.y) / len;
  const double nx = -dy, ny = dx;
  const double s = scale;
  const Point foot{tip.x - dx * 17 * s, tip.y - dy * 17 * s};
  Limb(cr, {top, foot}, 2.6 * s, 86, 64);
  // Binding, then the straw fanning out.
  auto at = [&](double along, double across, bool move) {
    const double x = foot.x + (dx * along + nx * across) * s;
    const double y = foot.y + (dy * along + ny * across) * s;
    if (move)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  };
  at(-1, -4, true);
  at(-1, 4, false);
  at(4, 5, false);
  at(4, -5, false);
  cairo_close_path(cr);
  Ink(cr, 68);
  FillOutline(cr, 62, 1);
  at(4, -5, true);
  at(4, 5, false);
  at(16, 8.5, false);
  at(17, 3, false);
  at(17, -3, false);
  at(16, -8.5, false);
  cairo_close_path(cr);
  Ink(cr, 110);
  FillOutline(cr, 80, 1);
  Ink(cr, 117);
  cairo_set_line_width(cr, 1);
  for (double k : {-4.0, 0.0, 4.0}) {
    at(6, k * 0.8, true);
    at(15.5, k * 1.5, false);
    cairo_stroke(cr);
  }
}

namespace {

// One tier of the cake, its foot at y 0, `rx` wide either side, `h` high.
void Tier(cairo_t* cr, double rx, double h) {
  RoundedRect(cr, -rx, -h, 2 * rx, h, 2);  // sponge
  Ink(cr, 108);
  FillOutline(cr, 66, 1);
  cairo_rectangle(cr, -rx + 0.5, -h * 0.42, 2 * rx - 1, h * 0.2);  // chocolate layer
  Ink(cr, 70);
  cairo_fill(cr);
  cairo_move_to(cr, -rx - 0.5, -h + 1);  // cream top with drips
  cairo_curve_to(cr, -rx, -h - 4, rx, -h - 4, rx + 0.5, -h + 1);
  cairo_line_to(cr, rx + 0.5, -h + 4);
  for (double px = rx - 3; px > -rx - 1; px -= 6) {
    cairo_curve_to(cr, px + 1, -h + 6.5, px - 1.5, -h + 6.5, px - 3, -h + 3.5);
  }
  cairo_close_path(cr);
  Ink(cr, 58);
  FillOutline(cr, 44, 1);
}

}  // namespace

void DrawCake(cairo_t* cr, Point at, double scale, int tiers) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_scale(cr, scale, scale);
  Ellipse(cr, 0, 7, 15, 2.5);  // plate
  Ink(cr, 50);
  FillOutline(cr, 8, 1);
  cairo_translate(cr, 0, 7);
  Tier(cr, 12, 13);
  if (tiers > 1) {
    cairo_translate(cr, 0, -13);
    Tier(cr, 8, 9);
  }
  const double top = tiers > 1 ? -12.5 : -16;
  for (double px : {-6.0, 0.0, 6.0}) {  // strawberries
    Ellipse(cr, px * (tiers > 1 ? 0.7 : 1.0), top + (px == 0 ? -0.5 : 0), 2.3, 2.1);
    Ink(cr, 152);
    FillOutline(cr, 66, 0.8);
  }
  cairo_restore(cr);
}

void DrawCheese(cairo_t* cr, Point at, double r, double angle) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  const double line = std::max(1.0, r / 10);
  // The wedge from its thin end (left) to its rind (right): the lit top, the cut face.
  Polyline(cr, {-r, r * 0.5, r, r * 0.5, r, -r * 0.25, r * 0.72, -r * 0.5, -r, r * 0.12});
  cairo_close_path(cr);
  Ink(cr, 108);
  FillOutline(cr, kPropOutline, line);
  Polyline(cr, {-r + line, r * 0.12, r * 0.72, -r * 0.5 + line, r - line, -r * 0.25 + line,
                -r + line * 2, r * 0.25});
  cairo_close_path(cr);
  Ink(cr, 101);
  cairo_fill(cr);
  cairo_move_to(cr, -r + line, r * 0.3);  // the edge between the top and the cut face
  cairo_line_to(cr, r - line, -r * 0.12);
  Ink(cr, 96);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
  for (int h = 0; h < 3; ++h) {  // holes in the cut face
    Ellipse(cr, -r * 0.35 + h * r * 0.5, r * 0.25 + (h % 2) * r * 0.1, std::max(1.0, r * 0.13),
            std::max(1.0, r * 0.1));
    Ink(cr, 118);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void DrawPeel(cairo_t* cr, Point grip, Point blade, double half_width, int rolls) {
  const double dx = blade.x - grip.x, dy = blade.y - grip.y;
  const double length = std::hypot(dx, dy);
  const double ux = dx / length, uy = dy / length;
  // The long handle runs from behind the grip into the blade.
  Limb(cr, {{grip.x - ux * 14, grip.y - uy * 14}, blade}, 3.5, 86, 62);
  // The blade: a broad flat paddle, its far end rounded.
  const double hw = half_width, len = half_width * 2.2;
  cairo_save(cr);
  cairo_translate(cr, blade.x, blade.y);
  cairo_rotate(cr, std::atan2(uy, ux));
  cairo_move_to(cr, -2, -hw * 0.3);
  cairo_line_to(cr, hw * 0.4, -hw);
  cairo_line_to(cr, len - hw * 0.5, -hw);
  cairo_curve_to(cr, len + hw * 0.2, -hw, len + hw * 0.2, hw, len - hw * 0.5, hw);
  cairo_line_to(cr, hw * 0.4, hw);
  cairo_line_to(cr, -2, hw * 0.3);
  cairo_close_path(cr);
  InkRamp(cr, 0, -hw, 0, hw, {94, 86, 74});
  FillOutline(cr, 62, 1.4);
  Ink(cr, 70);  // the grain
  cairo_set_line_width(cr, 0.8);
  for (double v : {-0.45, 0.0, 0.45}) {
    cairo_move_to(cr, hw * 0.5, v * hw);
    cairo_line_to(cr, len - hw * 0.4, v * hw);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // Two rolls side by side near the handle, the third at the far end.
  for (int k = 0; k < rolls; ++k) {
    const double along = hw * (k == 1 ? 1.55 : 0.75);
    const double side = k == 1 ? 0.0 : (k == 0 ? -0.45 : 0.45) * hw;
    DrawRoll(cr, blade.x + ux * along - uy * side, blade.y + uy * along + ux * side - 3, hw * 0.55,
             hw * 0.42);
  }
}

void DrawKey(cairo_t* cr, double x, double y, double scale, double angle) {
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

void DrawSack(cairo_t* cr, Point foot, double scale, int lit) {
  cairo_save(cr);
  cairo_translate(cr, foot.x, foot.y);
  cairo_scale(cr, scale, scale);
  cairo_move_to(cr, -20, 0);
  cairo_curve_to(cr, -26, -24, -20, -40, -12, -46);
  cairo_curve_to(cr, -14, -56, 10, -58, 8, -48);
  cairo_curve_to(cr, 22, -40, 26, -22, 20, 0);
  cairo_close_path(cr);
  InkRamp(cr, -26, -50, 26, 0, {lit, lit - 6, lit - 16, lit - 24});
  FillOutline(cr, 14, 1.5);
  Ink(cr, 22);  // the fold under the tie
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, -12, -45);
  cairo_curve_to(cr, -4, -42, 4, -42, 10, -46);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawBarrel(cairo_t* cr, Point foot, double width, double height) {
  const double l = foot.x - width / 2, r = foot.x + width / 2, b = foot.y, t = foot.y - height;
  const double bulge = width * 0.12;
  cairo_move_to(cr, l + bulge, b);
  cairo_curve_to(cr, l - bulge * 0.3, b - height * 0.35, l - bulge * 0.3, t + height * 0.3,
                 l + bulge, t);
  cairo_line_to(cr, r - bulge, t);
  cairo_curve_to(cr, r + bulge * 0.3, t + height * 0.3, r + bulge * 0.3, b - height * 0.35,
                 r - bulge, b);
  cairo_close_path(cr);
  InkRamp(cr, l, 0, r, 0, {86, 78, 68, 62});
  FillOutline(cr, 61, 1.5);
  Ink(cr, 20);  // the iron hoops
  cairo_set_line_width(cr, 2.5);
  for (double v : {0.17, 0.83}) {
    cairo_move_to(cr, l + 2, t + height * v);
    cairo_line_to(cr, r - 2, t + height * v);
    cairo_stroke(cr);
  }
  Ellipse(cr, foot.x, t, width / 2 - bulge, 4.5);
  Ink(cr, 72);
  FillOutline(cr, 61, 1.2);
}

void DrawStar(cairo_t* cr, double cx, double cy, double r, int fill, int outline) {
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

void DrawWheatEar(cairo_t* cr, double x, double y, double length, double angle) {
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

}  // namespace assets::cast
