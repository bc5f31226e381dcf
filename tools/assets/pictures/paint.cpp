#include "pictures/paint.h"

#include <cmath>
#include <cstddef>

namespace assets {

void Speckle(cairo_t* cr, double x, double y, double w, double h, int index, int count, int seed,
             double size, double alpha) {
  Ink(cr, index, alpha);
  for (int i = 0; i < count; ++i) {
    const double px = x + Hash(i, 1, seed) * w, py = y + Hash(i, 2, seed) * h;
    cairo_rectangle(cr, std::floor(px), std::floor(py), size * (1 + (Hash(i, 3, seed) > 0.7)),
                    size);
  }
  cairo_fill(cr);
}

void Bricks(cairo_t* cr, double x, double y, double w, double h, double brick_w, double brick_h,
            int seed) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  Ink(cr, 64);
  cairo_paint(cr);
  const int rows = static_cast<int>(std::ceil(h / brick_h));
  for (int row = 0; row < rows; ++row) {
    const double by = y + row * brick_h;
    const double shift = (row % 2) ? brick_w / 2 : 0;
    for (int col = -1; col * brick_w < w + brick_w; ++col) {
      const double bx = x + col * brick_w + shift;
      const int tone = static_cast<int>(Hash(col, row, seed) * 4);
      const int base = 78 + tone * 3;
      InkRamp(cr, bx, by, bx + brick_w * 0.3, by + brick_h, {base + 8, base, base - 6});
      cairo_rectangle(cr, bx + 1, by + 1, brick_w - 2, brick_h - 2);
      cairo_fill(cr);
      Ink(cr, std::min(base + 14, 100), 0.8);  // lit top edge
      cairo_rectangle(cr, bx + 1, by + 1, brick_w - 3, 1);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void WallShadow(cairo_t* cr, double x0, double y0, double x1, double y1, double depth) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x1, y1 + depth);
  cairo_line_to(cr, x0, y0 + depth);
  cairo_close_path(cr);
  Ink(cr, 0, 0.4);
  cairo_fill(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x1, y1 + depth / 2);
  cairo_line_to(cr, x0, y0 + depth / 2);
  cairo_close_path(cr);
  Ink(cr, 0, 0.3);
  cairo_fill(cr);
}

void ContactShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
  Ellipse(cr, cx, cy, rx, ry);
  Ink(cr, 0, 0.45);
  cairo_fill(cr);
}

void Planks(cairo_t* cr, double x, double y, double w, double h, double plank_h, int seed) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  const int rows = static_cast<int>(std::ceil(h / plank_h));
  for (int row = 0; row < rows; ++row) {
    const double py = y + row * plank_h;
    const int base = 70 + static_cast<int>(Hash(row, 0, seed) * 6);
    InkRamp(cr, x, py, x, py + plank_h, {base + 6, base + 2, base - 4});
    cairo_rectangle(cr, x, py, w, plank_h);
    cairo_fill(cr);
    Ink(cr, 62);
    cairo_rectangle(cr, x, py + plank_h - 1, w, 1);
    cairo_fill(cr);
    // Grain lines and a joint here and there.
    Ink(cr, base - 6, 0.7);
    cairo_set_line_width(cr, 1);
    for (int g = 0; g < 3; ++g) {
      const double gy = py + 2 + Hash(row, g + 5, seed) * (plank_h - 4);
      cairo_move_to(cr, x, gy);
      cairo_curve_to(cr, x + w * 0.3, gy + 1.5, x + w * 0.6, gy - 1.5, x + w, gy);
      cairo_stroke(cr);
    }
    const double joint = x + Hash(row, 9, seed) * w;
    Ink(cr, 62);
    cairo_rectangle(cr, std::floor(joint), py, 1, plank_h);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace assets
