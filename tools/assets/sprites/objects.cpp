#include "sprites/objects.h"

#include <cairo.h>

#include <cmath>

#include "cast/props.h"
#include "core/ink.h"
#include "core/render.h"

namespace assets::sprites {

namespace {

// Speed streaks behind a flying thing: `dx`, `dy` point the way it flies.
void Streaks(cairo_t* cr, double x, double y, double dx, double dy, double spread) {
  const double nx = -dy, ny = dx;
  Ink(cr, 46);
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = -1; k <= 1; ++k) {
    const double sx = x + nx * spread * k, sy = y + ny * spread * k;
    const double len = k == 0 ? 9 : 6;
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, sx - dx * len, sy - dy * len);
    cairo_stroke(cr);
  }
}

void CakeBody(cairo_t* cr, double x, double y, double scale, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, tilt);
  cairo_translate(cr, 0, -3 * scale);
  cast::DrawCake(cr, {0, 0}, scale);
  cairo_restore(cr);
}

// A splash of cream and sponge; `flat` squashes it (on the floor), `drips` run down.
void Splat(cairo_t* cr, double cx, double cy, double rx, double ry, bool drips) {
  const int n = 14;
  const double bumps[n] = {1.0,  0.75, 1.15, 0.8, 1.05, 0.7,  1.2,
                           0.85, 1.0,  0.7,  1.1, 0.8,  1.15, 0.75};
  for (int i = 0; i <= n; ++i) {
    const double a = 2 * M_PI * i / n;
    const double r = bumps[i % n];
    const double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  Ink(cr, 58);
  FillOutline(cr, 44, 1.2);
  if (drips) {
    for (double k : {-0.5, 0.1, 0.6}) {
      RoundedRect(cr, cx + k * rx - 1.5, cy + ry * 0.5, 3, ry * (0.9 + std::fabs(k)), 1.5);
      Ink(cr, 58);
      FillOutline(cr, 44, 1);
    }
  }
  Ellipse(cr, cx - rx * 0.25, cy, rx * 0.35, ry * 0.3);  // sponge
  Ink(cr, 108);
  FillOutline(cr, 80, 1);
  Ellipse(cr, cx + rx * 0.3, cy + ry * 0.2, rx * 0.22, ry * 0.2);
  Ink(cr, 70);
  FillOutline(cr, 64, 1);  // chocolate
  const double berries[3][2] = {{-0.45, -0.45}, {0.4, -0.35}, {0.05, 0.5}};
  for (const auto& s : berries) {
    Ellipse(cr, cx + s[0] * rx, cy + s[1] * ry, 2.4, 2.2);
    Ink(cr, 152);
    FillOutline(cr, 66, 0.8);
  }
}

Image Flying(double dx, double dy, double scale) {
  const int w = 42, h = 32;
  const double cx = 21 + dx * 4, cy = 17 + dy * 4;
  return RenderSprite(w, h, [&](cairo_t* cr) {
    Streaks(cr, cx - dx * 14, cy - dy * 10, dx, dy, 6);
    CakeBody(cr, cx, cy, scale, dx * 0.15);
  });
}

// Flattened against a side wall: the edge towards the wall is straight.
Image WallSplat(bool right) {
  return RenderSprite(30, 40, [right](cairo_t* cr) {
    cairo_rectangle(cr, right ? 0 : 3, 0, 27, 40);
    cairo_clip(cr);
    Splat(cr, right ? 22 : 8, 15, 12, 13, true);
  });
}

}  // namespace

Image RollIcon() {
  return RenderSprite(20, 18, [](cairo_t* cr) { cast::DrawRoll(cr, 10, 9, 9.2, 7.2); });
}

Image Cheese() {
  return RenderSprite(24, 18, [](cairo_t* cr) { cast::DrawCheese(cr, {12, 9.5}, 10.5, 0); });
}

std::vector<CakePicture> CakePictures() {
  return {
      {"dane/tort.obr", "the cake flying right", [] { return Flying(1, 0, 1.0); }},
      {"dane/tort1.obr", "the cake flying left", [] { return Flying(-1, 0, 1.0); }},
      {"dane/tort2.obr", "the cake splashed on the right wall, cream running down",
       [] { return WallSplat(true); }},
      {"dane/tort3.obr", "the cake splashed on the left wall, cream running down",
       [] { return WallSplat(false); }},
      {"dane/tort4.obr", "the cake flying up, away from the viewer",
       [] { return Flying(0, -1, 0.85); }},
      {"dane/tort5.obr", "the cake splashed on the far wall at the top",
       [] { return RenderSprite(42, 36, [](cairo_t* cr) { Splat(cr, 21, 14, 17, 11, true); }); }},
      {"dane/tort6.obr", "the cake flying down, towards the viewer",
       [] { return Flying(0, 1, 1.15); }},
      {"dane/tort7.obr", "the cake splashed flat at the floor's edge",
       [] { return RenderSprite(46, 18, [](cairo_t* cr) { Splat(cr, 23, 9, 20, 6.5, false); }); }},
  };
}

}  // namespace assets::sprites
