#include "sprites/held_items.h"

#include <cairo.h>

#include <cmath>

#include "sprites/draw_util.h"

namespace assets::sprites {

void DrawBroom(cairo_t* cr, double top_x, double top_y, double foot_x, double foot_y) {
  const double len = std::max(1.0, std::hypot(foot_x - top_x, foot_y - top_y));
  const double dx = (foot_x - top_x) / len, dy = (foot_y - top_y) / len;
  const double nx = -dy, ny = dx;
  Limb(cr, top_x, top_y, foot_x, foot_y, 2.6, 86, 64);
  // Binding, then the straw fanning out.
  auto at = [&](double along, double across, bool move) {
    const double x = foot_x + dx * along + nx * across, y = foot_y + dy * along + ny * across;
    if (move) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
  };
  at(-1, -4, true);
  at(-1, 4, false);
  at(4, 5, false);
  at(4, -5, false);
  cairo_close_path(cr);
  FillOutline(cr, 68, 62, 1);
  at(4, -5, true);
  at(4, 5, false);
  at(16, 8.5, false);
  at(17, 3, false);
  at(17, -3, false);
  at(16, -8.5, false);
  cairo_close_path(cr);
  FillOutline(cr, 110, 80, 1);
  Colour(cr, 117);
  cairo_set_line_width(cr, 1);
  for (double s : {-4.0, 0.0, 4.0}) {
    at(6, s * 0.8, true);
    at(15.5, s * 1.5, false);
    cairo_stroke(cr);
  }
}

void DrawRoll(cairo_t* cr, double x, double y, double r) {
  Ellipse(cr, x, y, r, r * 0.78);
  FillOutline(cr, 92, 64, 1.2);
  Ellipse(cr, x - r * 0.2, y - r * 0.2, r * 0.7, r * 0.45);  // lighter top crust
  Colour(cr, 112);
  cairo_fill(cr);
  Ellipse(cr, x - r * 0.35, y - r * 0.35, r * 0.28, r * 0.16);
  Colour(cr, 104);
  cairo_fill(cr);
  // Two scores across the top.
  Colour(cr, 74);
  cairo_set_line_width(cr, std::max(1.0, r * 0.12));
  for (double s : {-0.3, 0.25}) {
    cairo_move_to(cr, x + r * (s - 0.15), y - r * 0.45);
    cairo_curve_to(cr, x + r * s, y - r * 0.1, x + r * s, y + r * 0.1, x + r * (s + 0.1), y + r * 0.35);
    cairo_stroke(cr);
  }
}

void DrawHeldRoll(cairo_t* cr, double x, double y) { DrawRoll(cr, x, y - 2, 5); }

void DrawHeldCake(cairo_t* cr, double x, double y, double scale) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  Ellipse(cr, 0, 7, 15, 2.5);  // plate
  FillOutline(cr, 50, 8, 1);
  RoundedRect(cr, -12, -6, 24, 13, 2);  // sponge
  FillOutline(cr, 108, 66, 1);
  cairo_rectangle(cr, -11.5, -1, 23, 2.5);  // chocolate layer
  Colour(cr, 70);
  cairo_fill(cr);
  cairo_move_to(cr, -12.5, -5);  // cream top with drips
  cairo_curve_to(cr, -12, -10, 12, -10, 12.5, -5);
  cairo_line_to(cr, 12.5, -2);
  for (double px = 9; px > -13; px -= 6) {
    cairo_curve_to(cr, px + 1, 0.5, px - 1.5, 0.5, px - 3, -2.5);
  }
  cairo_close_path(cr);
  FillOutline(cr, 58, 44, 1);
  for (double px : {-6.0, 0.0, 6.0}) {  // strawberries
    Ellipse(cr, px, -9, 2.3, 2.1);
    FillOutline(cr, 152, 66, 0.8);
  }
  cairo_restore(cr);
}

}  // namespace assets::sprites
