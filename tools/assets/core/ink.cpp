#include "core/ink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/assets.h"

namespace assets {

namespace {

void Rgb(int index, double* r, double* g, double* b) {
  const uint32_t rgb = PaletteRgb()[static_cast<size_t>(index)];
  *r = ((rgb >> 16) & 0xFF) / 255.0;
  *g = ((rgb >> 8) & 0xFF) / 255.0;
  *b = (rgb & 0xFF) / 255.0;
}

// A ramp of palette colours as a pattern: each device pixel takes one of the ramp's
// own colours, the two nearest its place on the ramp mixed by a 4x4 Bayer threshold,
// so a ramp shows flat bands of its colours with an ordered dither between them.
struct Ramp {
  std::vector<uint32_t> colours;  // 0xRRGGBB
  bool radial = false;
  double x0, y0, x1, y1;   // linear: from (x0,y0) to (x1,y1); radial: centre, radius in x1
  cairo_matrix_t to_user;  // device to the user space of the ramp
  int left = 0, top = 0;   // the device pixel of the pattern's (0, 0)
};

double Bayer4(int x, int y) {
  static const int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (kMatrix[y & 3][x & 3] + 0.5) / 16.0;
}

// Cairo asks for the whole pattern, which covers what the next drawing can touch.
cairo_surface_t* AcquireRamp(cairo_pattern_t*, void* data, cairo_surface_t*,
                             const cairo_rectangle_int_t* extents) {
  const Ramp& ramp = *static_cast<const Ramp*>(data);
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, extents->width, extents->height);
  cairo_surface_flush(surface);
  auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  const double n = static_cast<double>(ramp.colours.size() - 1);
  const double dx = ramp.x1 - ramp.x0, dy = ramp.y1 - ramp.y0;
  const double length2 = std::max(1e-9, dx * dx + dy * dy);
  for (int j = 0; j < extents->height; ++j) {
    for (int i = 0; i < extents->width; ++i) {
      const int x = ramp.left + extents->x + i, y = ramp.top + extents->y + j;
      double ux = x + 0.5, uy = y + 0.5;
      cairo_matrix_transform_point(&ramp.to_user, &ux, &uy);
      double t = ramp.radial ? std::hypot(ux - ramp.x0, uy - ramp.y0) / std::max(1e-9, ramp.x1)
                             : ((ux - ramp.x0) * dx + (uy - ramp.y0) * dy) / length2;
      t = std::clamp(t, 0.0, 1.0) * n;
      int k = static_cast<int>(std::floor(t));
      if (k >= static_cast<int>(n)) k = static_cast<int>(n) - 1;
      const double frac = n > 0 ? t - k : 0;
      const size_t pick = n > 0 ? static_cast<size_t>(k + (frac > Bayer4(x, y) ? 1 : 0)) : 0;
      pixels[j * stride + i] = ramp.colours[pick];
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

void ReleaseRamp(cairo_pattern_t*, void*, cairo_surface_t* surface) {
  cairo_surface_destroy(surface);
}

const cairo_user_data_key_t kRampKey{};

void SetRamp(cairo_t* cr, Ramp ramp, std::initializer_list<int> indices) {
  for (int index : indices) ramp.colours.push_back(PaletteRgb()[static_cast<size_t>(index)]);
  if (ramp.colours.empty()) ramp.colours.push_back(0);
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  ramp.to_user = ctm;
  if (cairo_matrix_invert(&ramp.to_user) != CAIRO_STATUS_SUCCESS)
    cairo_matrix_init_identity(&ramp.to_user);
  // What the ramp may paint: the current path, or without one the clip, in device
  // pixels within the target.
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  if (x1 <= x0 || y1 <= y0) cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  double dx[4] = {x0, x1, x0, x1}, dy[4] = {y0, y0, y1, y1};
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (int k = 0; k < 4; ++k) {
    cairo_user_to_device(cr, &dx[k], &dy[k]);
    left = std::min(left, dx[k]), right = std::max(right, dx[k]);
    top = std::min(top, dy[k]), bottom = std::max(bottom, dy[k]);
  }
  cairo_surface_t* target = cairo_get_target(cr);
  const int target_w = cairo_image_surface_get_width(target);
  const int target_h = cairo_image_surface_get_height(target);
  ramp.left = std::clamp(static_cast<int>(std::floor(left)) - 2, 0, target_w);
  ramp.top = std::clamp(static_cast<int>(std::floor(top)) - 2, 0, target_h);
  const int width = std::clamp(static_cast<int>(std::ceil(right)) + 2, 0, target_w) - ramp.left;
  const int height = std::clamp(static_cast<int>(std::ceil(bottom)) + 2, 0, target_h) - ramp.top;
  auto* data = new Ramp(std::move(ramp));
  cairo_pattern_t* pattern = cairo_pattern_create_raster_source(
      data, CAIRO_CONTENT_COLOR, std::max(1, width), std::max(1, height));
  cairo_pattern_set_user_data(pattern, &kRampKey, data,
                              [](void* p) { delete static_cast<Ramp*>(p); });
  cairo_raster_source_pattern_set_acquire(pattern, AcquireRamp, ReleaseRamp);
  // The pattern's own space is device space from (left, top): user space through the
  // CTM, then moved.
  cairo_matrix_t to_pattern = ctm, shift;
  cairo_matrix_init_translate(&shift, -data->left, -data->top);
  cairo_matrix_multiply(&to_pattern, &ctm, &shift);
  cairo_pattern_set_matrix(pattern, &to_pattern);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

}  // namespace

void Ink(cairo_t* cr, int index, double alpha) {
  double r, g, b;
  Rgb(index, &r, &g, &b);
  cairo_set_source_rgba(cr, r, g, b, alpha);
}

void InkRamp(cairo_t* cr, double x0, double y0, double x1, double y1,
             std::initializer_list<int> indices) {
  Ramp ramp;
  ramp.x0 = x0, ramp.y0 = y0, ramp.x1 = x1, ramp.y1 = y1;
  SetRamp(cr, std::move(ramp), indices);
}

void InkGlow(cairo_t* cr, double cx, double cy, double r, std::initializer_list<int> indices) {
  Ramp ramp;
  ramp.radial = true;
  ramp.x0 = cx, ramp.y0 = cy, ramp.x1 = r, ramp.y1 = 0;
  SetRamp(cr, std::move(ramp), indices);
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
