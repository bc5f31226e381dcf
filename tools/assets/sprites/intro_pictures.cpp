#include "sprites/intro_pictures.h"

#include <cairo.h>

#include <algorithm>

#include "cast/props.h"
#include "core/ink.h"

namespace assets::sprites {

namespace {

// Lettering fitted into (x, y, w, h): a dark outline, a warm gradient from `top` to
// `bottom` and a light rim on the upper left.
void Lettering(cairo_t* cr, const std::string& text, const std::string& font, double x, double y,
               double w, double h, int top, int bottom, int outline) {
  Canvas probe(8, 8);
  const TextSize size = DrawText(probe.cr(), text, font, 0, 0);
  const double scale = std::min(w / std::max(1, size.width), h / std::max(1, size.height));
  const double ox = x + (w - size.width * scale) / 2, oy = y + (h - size.height * scale) / 2;
  auto draw = [&](double dx, double dy) {
    cairo_save(cr);
    cairo_translate(cr, ox + dx, oy + dy);
    cairo_scale(cr, scale, scale);
    DrawText(cr, text, font, 0, 0);
    cairo_restore(cr);
  };
  Ink(cr, outline);
  for (double dx = -1.5; dx <= 1.5; dx += 0.75) {
    for (double dy = -1.5; dy <= 2.5; dy += 0.75) draw(dx, dy);
  }
  Ink(cr, top - 1 < 101 ? 101 : top - 1);
  draw(-0.7, -0.7);
  const uint32_t a = PaletteRgb()[static_cast<size_t>(top)],
                 b = PaletteRgb()[static_cast<size_t>(bottom)];
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, oy, 0, oy + size.height * scale);
  cairo_pattern_add_color_stop_rgb(gradient, 0.2, ((a >> 16) & 255) / 255.0,
                                   ((a >> 8) & 255) / 255.0, (a & 255) / 255.0);
  cairo_pattern_add_color_stop_rgb(gradient, 0.85, ((b >> 16) & 255) / 255.0,
                                   ((b >> 8) & 255) / 255.0, (b & 255) / 255.0);
  cairo_set_source(cr, gradient);
  draw(0, 0);
  cairo_pattern_destroy(gradient);
}

Image Opaque(int w, int h, const std::function<void(cairo_t*)>& paint) {
  Canvas canvas(w, h);
  cairo_set_source_rgb(canvas.cr(), 0, 0, 0);
  cairo_paint(canvas.cr());
  paint(canvas.cr());
  return Quantize(canvas);
}

}  // namespace

Image IntroTitle() {
  return Opaque(154, 35, [](cairo_t* cr) {
    Lettering(cr, "Piekarnia", "DejaVu Serif Bold Italic 40", 3, 1, 148, 33, 106, 134, 64);
  });
}

Image IntroSubtitle() {
  return Opaque(315, 35, [](cairo_t* cr) {
    cast::DrawRoll(cr, 16, 18, 11, 8.6);
    cast::DrawRoll(cr, 299, 18, 11, 8.6);
    Lettering(cr, "gra zręcznościowa", "DejaVu Sans Bold 30", 34, 4, 247, 27, 112, 128, 66);
  });
}

}  // namespace assets::sprites
