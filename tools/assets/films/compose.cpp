#include "films/compose.h"

#include <cairo.h>

#include <cstddef>

#include "core/sheet.h"
#include "pictures/paint.h"

namespace assets {

Image DrawOver(const Image& base, const std::function<void(cairo_t*)>& draw) {
  Canvas under(base.width, base.height);
  PaintImage(base, false, under);
  Canvas touched(base.width, base.height);  // the same drawing alone, to see its pixels
  cairo_t* cr = under.cr();
  cairo_save(cr);
  draw(cr);
  cairo_restore(cr);
  draw(touched.cr());
  Image result = Quantize(under);
  cairo_surface_flush(touched.surface());
  const unsigned char* data = cairo_image_surface_get_data(touched.surface());
  const int stride = cairo_image_surface_get_stride(touched.surface());
  for (int y = 0; y < base.height; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < base.width; ++x) {
      if ((row[x] >> 24) < 16) result.at(x, y) = base.at(x, y);
    }
  }
  return result;
}

void DrawRoomAt(cairo_t* cr, const std::function<void(cairo_t*)>& draw, double scale, double dx,
                double dy) {
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  cairo_scale(cr, scale, scale);
  draw(cr);
  cairo_restore(cr);
}

void PaintAt(cairo_t* cr, const Image& image, double dx, double dy) {
  Canvas picture(image.width, image.height);
  PaintImage(image, false, picture);
  PaintCanvas(cr, picture, dx, dy, 1.0, false);
}

void PanelBorder(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, 1, 1, w - 2, h - 2);
  Ink(cr, 2);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 3.5, 3.5, w - 7, h - 7);
  Ink(cr, 104);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace assets
