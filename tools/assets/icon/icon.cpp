#include "icon/icon.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <filesystem>

#include "pictures/figures.h"
#include "pictures/paint.h"

namespace assets {

namespace {

// The icon is drawn on a 64-unit square: a round brown plate, the baker's head and
// shoulders over it and a roll in front, all inside the plate's circle.
void DrawIconUnits(cairo_t* cr) {
  Ellipse(cr, 32, 32, 30.5, 30.5);
  InkGlow(cr, 26, 24, 34, {84, 78, 70});
  FillOutline(cr, 63, 2.0);
  cairo_save(cr);
  Ellipse(cr, 32, 32, 29.5, 29.5);
  cairo_clip(cr);
  // The baker's units: his head's centre is at (0, -88), the cap's top at -132.
  const double scale = 0.84;
  Baker(cr, 29, 37 + 88 * scale, scale, false);
  cairo_restore(cr);
  Roll(cr, 46, 52, 11.5, 7.5);
}

}  // namespace

Image DrawIcon(int size) {
  QuantizeOptions options;
  options.sprite = true;
  return Render(
      size, size,
      [size](cairo_t* cr) {
        cairo_scale(cr, size / 64.0, size / 64.0);
        DrawIconUnits(cr);
      },
      options);
}

bool WriteIcons(const std::string& dir, std::string* error) {
  namespace fs = std::filesystem;
  const std::vector<uint32_t>& palette = PaletteRgb();
  for (const int size : kIconSizes) {
    const Image icon = DrawIcon(size);
    const std::string sized = std::to_string(size);
    const fs::path folder = fs::path(dir) / "hicolor" / (sized + "x" + sized) / "apps";
    std::error_code ec;
    fs::create_directories(folder, ec);
    Canvas png(size, size);
    cairo_surface_flush(png.surface());
    unsigned char* data = cairo_image_surface_get_data(png.surface());
    const int stride = cairo_image_surface_get_stride(png.surface());
    for (int y = 0; y < size; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
      for (int x = 0; x < size; ++x) {
        const uint8_t index = icon.at(x, y);
        row[x] = index == kTransparent ? 0 : 0xFF000000u | palette[index];
      }
    }
    cairo_surface_mark_dirty(png.surface());
    const std::string path = (folder / "piekarnia.png").string();
    if (cairo_surface_write_to_png(png.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
      *error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

}  // namespace assets
