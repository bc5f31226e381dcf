#include "core/render.h"

#include <cairo.h>

#include <algorithm>
#include <cstddef>

namespace assets {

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

}  // namespace assets
