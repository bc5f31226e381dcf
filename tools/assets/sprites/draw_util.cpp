#include "sprites/draw_util.h"

#include <cairo.h>

#include <cmath>

namespace assets::sprites {

void Colour(cairo_t* cr, int index) {
  const uint32_t rgb = PaletteRgb()[static_cast<size_t>(index)];
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                       (rgb & 0xFF) / 255.0);
}

void FillOutline(cairo_t* cr, int fill, int outline, double width) {
  Colour(cr, fill);
  if (outline < 0) {
    cairo_fill(cr);
    return;
  }
  cairo_fill_preserve(cr);
  Colour(cr, outline);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Limb(cairo_t* cr, double x1, double y1, double x2, double y2, double thickness, int fill,
          int outline) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  Colour(cr, outline);
  cairo_set_line_width(cr, thickness + 2.0);
  cairo_stroke_preserve(cr);
  Colour(cr, fill);
  cairo_set_line_width(cr, thickness);
  cairo_stroke(cr);
}

void Polyline(cairo_t* cr, std::initializer_list<double> xy) {
  const double* p = xy.begin();
  cairo_move_to(cr, p[0], p[1]);
  for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
}

Image RenderSprite(int width, int height, const std::function<void(cairo_t*)>& paint) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint(cr);
  QuantizeOptions options;
  options.sprite = true;
  return Quantize(canvas, options);
}

Extent OpaqueExtent(const Image& image) {
  Extent e{image.width, image.height, -1, -1};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y) == kTransparent) continue;
      e.x0 = std::min(e.x0, x);
      e.y0 = std::min(e.y0, y);
      e.x1 = std::max(e.x1, x);
      e.y1 = std::max(e.y1, y);
    }
  }
  return e;
}

}  // namespace assets::sprites
