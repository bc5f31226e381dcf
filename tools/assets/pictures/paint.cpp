#include "pictures/paint.h"

#include <cmath>
#include <cstddef>

namespace assets {

namespace {

void Rgb(int index, double* r, double* g, double* b) {
  const uint32_t rgb = PaletteRgb()[index];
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
  data[0] = PaletteRgb()[a];
  data[1] = PaletteRgb()[b];
  data[stride] = PaletteRgb()[b];
  data[stride + 1] = PaletteRgb()[a];
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(tile);
}

void FillOutline(cairo_t* cr, int outline, double width) {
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

void Roll(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_path(cr);
  Ellipse(cr, cx, cy, rx, ry);
  cairo_pattern_t* pattern =
      cairo_pattern_create_radial(cx - rx * 0.35, cy - ry * 0.4, 0, cx, cy, std::max(rx, ry) * 1.1);
  double r, g, b;
  for (auto [stop, index] :
       {std::pair{0.0, 112}, std::pair{0.35, 120}, std::pair{0.75, 96}, std::pair{1.0, 76}}) {
    Rgb(index, &r, &g, &b);
    cairo_pattern_add_color_stop_rgb(pattern, stop, r, g, b);
  }
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
  FillOutline(cr, 63, std::max(1.0, rx / 10));
  // The cuts of a kaiser roll: curved strokes from the centre.
  cairo_set_line_width(cr, std::max(1.0, rx / 9));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < 5; ++k) {
    const double a = -M_PI / 2 + k * 2 * M_PI / 5;
    Ink(cr, 72);
    cairo_move_to(cr, cx + std::cos(a) * rx * 0.12, cy + std::sin(a) * ry * 0.12);
    cairo_curve_to(cr, cx + std::cos(a + 0.5) * rx * 0.45, cy + std::sin(a + 0.5) * ry * 0.45,
                   cx + std::cos(a + 0.9) * rx * 0.6, cy + std::sin(a + 0.9) * ry * 0.6,
                   cx + std::cos(a + 1.1) * rx * 0.78, cy + std::sin(a + 1.1) * ry * 0.78);
    cairo_stroke(cr);
  }
  Ink(cr, 108, 0.8);  // shine
  Ellipse(cr, cx - rx * 0.45, cy - ry * 0.5, rx * 0.22, ry * 0.12);
  cairo_fill(cr);
}

TextSize OutlinedText(cairo_t* cr, const std::string& utf8, const std::string& font, double x,
                      double y, int fill, int outline) {
  Ink(cr, outline);
  for (int dy = -2; dy <= 3; ++dy)
    for (int dx = -2; dx <= 3; ++dx)
      if (dx * dx + dy * dy <= 8 || (dx == 3 && dy == 3)) DrawText(cr, utf8, font, x + dx, y + dy);
  Ink(cr, fill);
  return DrawText(cr, utf8, font, x, y);
}

TextSize CentredText(cairo_t* cr, const std::string& utf8, const std::string& font, double cx,
                     double y, int fill, int outline) {
  Canvas probe(8, 8);
  const TextSize size = DrawText(probe.cr(), utf8, font, 0, 0);
  return OutlinedText(cr, utf8, font, cx - size.width / 2.0, y, fill, outline);
}

QuantizeOptions Dithered(float amount) {
  QuantizeOptions options;
  options.dither = Dither::Ordered;
  options.dither_amount = amount;
  return options;
}

Image Render(int w, int h, const std::function<void(cairo_t*)>& draw,
             const QuantizeOptions& options) {
  Canvas canvas(w, h);
  draw(canvas.cr());
  return Quantize(canvas, options);
}

Image Crop(const Image& image, int x, int y, int w, int h) {
  Image part{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h)};
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) part.at(i, j) = image.at(x + i, y + j);
  return part;
}

void Paste(Image& image, const Image& part, int x, int y) {
  for (int j = 0; j < part.height; ++j)
    for (int i = 0; i < part.width; ++i) image.at(x + i, y + j) = part.at(i, j);
}

void Stamp(Image& image, const Canvas& mask, uint8_t index) {
  cairo_surface_flush(mask.surface());
  const unsigned char* data = cairo_image_surface_get_data(mask.surface());
  const int stride = cairo_image_surface_get_stride(mask.surface());
  for (int y = 0; y < image.height && y < mask.height(); ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < image.width && x < mask.width(); ++x) {
      if ((row[x] >> 24) >= 128) image.at(x, y) = index;
    }
  }
}

}  // namespace assets
