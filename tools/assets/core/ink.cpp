#include "core/ink.h"

#include <cstdint>

#include "core/assets.h"

namespace assets {

namespace {

void Rgb(int index, double* r, double* g, double* b) {
  const uint32_t rgb = PaletteRgb()[static_cast<size_t>(index)];
  *r = ((rgb >> 16) & 0xFF) / 255.0;
  *g = ((rgb >> 8) & 0xFF) / 255.0;
  *b = (rgb & 0xFF) / 255.0;
}

void AddStops(cairo_pattern_t* pattern, std::initializer_list<int> indices) {
  const double n = static_cast<double>(indices.size() - 1);
  int i = 0;
  for (int index : indices) {
    double r, g, b;
    Rgb(index, &r, &g, &b);
    cairo_pattern_add_color_stop_rgb(pattern, n > 0 ? i / n : 0.0, r, g, b);
    ++i;
  }
}

}  // namespace

void Ink(cairo_t* cr, int index, double alpha) {
  double r, g, b;
  Rgb(index, &r, &g, &b);
  cairo_set_source_rgba(cr, r, g, b, alpha);
}

void InkRamp(cairo_t* cr, double x0, double y0, double x1, double y1,
             std::initializer_list<int> indices) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStops(pattern, indices);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

void InkGlow(cairo_t* cr, double cx, double cy, double r, std::initializer_list<int> indices) {
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  AddStops(pattern, indices);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

void InkMix(cairo_t* cr, int a, int b) {
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 2);
  cairo_surface_flush(tile);
  auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(tile));
  const int stride = cairo_image_surface_get_stride(tile) / 4;
  data[0] = PaletteRgb()[static_cast<size_t>(a)];
  data[1] = PaletteRgb()[static_cast<size_t>(b)];
  data[stride] = PaletteRgb()[static_cast<size_t>(b)];
  data[stride + 1] = PaletteRgb()[static_cast<size_t>(a)];
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(tile);
}

void FillOutline(cairo_t* cr, int outline, double width) {
  if (outline < 0) {
    cairo_fill(cr);
    return;
  }
  cairo_fill_preserve(cr);
  Ink(cr, outline);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

double Hash(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

}  // namespace assets
