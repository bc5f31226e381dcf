#include "icon/icon.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "cast/baker.h"
#include "cast/props.h"
#include "core/ink.h"
#include "core/render.h"
#include "core/shapes.h"

namespace assets {

namespace {

// The icon is drawn on a 64-unit square: a round brown plate, the baker's head and
// shoulders over it and a roll in front, all inside the plate's circle. Below 32 pixels
// the plate is one flat colour: the ramp's dither would be all the plate shows there.
void DrawIconUnits(cairo_t* cr, int size) {
  Ellipse(cr, 32, 32, 30.5, 30.5);
  if (size >= 32)
    InkGlow(cr, 26, 24, 34, {84, 78, 70});
  else
    Ink(cr, 78);
  FillOutline(cr, 63, std::max(2.0, 64.0 / size));  // never under a pixel wide
  cairo_save(cr);
  Ellipse(cr, 32, 32, 29.5, 29.5);
  cairo_clip(cr);
  // The baker seen from the front, 1.1 icon units to his own, his head's centre at
  // (29, 37): in his units it is 73 above his soles.
  const double scale = 1.1;
  cast::DrawBaker(cr, cast::BakerStanding(cast::View::Front),
                  cast::StandingAt({29, 37 + 73 * scale}, cast::kBakerHeight * scale));
  cairo_restore(cr);
  cast::DrawRoll(cr, 46, 52, 11.5, 7.5);
}

}  // namespace

Image DrawIcon(int size) {
  return RenderSprite(size, size, [size](cairo_t* cr) {
    cairo_scale(cr, size / 64.0, size / 64.0);
    DrawIconUnits(cr, size);
  });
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
