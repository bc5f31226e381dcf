#include "core/sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/readers.h"
#include "core/text.h"

namespace assets {

namespace {

constexpr int kCellWidth = 330;
constexpr int kCellHeight = 270;
constexpr int kThumbWidth = 320;
constexpr int kThumbHeight = 240;
constexpr int kColumns = 6;

struct Item {
  std::string label;
  Image image;
  bool sprite;
};

}  // namespace

void PaintImage(const Image& image, bool sprite, Canvas& canvas) {
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  const auto& palette = PaletteRgb();
  for (int y = 0; y < image.height && y < canvas.height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < image.width && x < canvas.width(); ++x) {
      const uint8_t c = image.at(x, y);
      uint32_t rgb = palette[c];
      if (sprite && c == kTransparent) rgb = ((x / 4 + y / 4) % 2) ? 0x305030 : 0x406040;
      row[x] = 0xFF000000u | rgb;
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

namespace {

std::vector<Item> Items(const std::vector<Entry>& manifest,
                        const std::vector<std::vector<uint8_t>>& files) {
  std::vector<Item> items;
  for (size_t i = 0; i < manifest.size() && i < files.size(); ++i) {
    const Entry& entry = manifest[i];
    std::string why;
    if (entry.kind == Kind::Pcx) {
      if (auto image = DecodePcx(files[i], &why)) items.push_back({entry.name, *image, false});
    } else if (entry.kind == Kind::MemoryImage) {
      auto data = MemoryImageData(files[i], &why);
      if (!data) continue;
      for (size_t f = 0; f < entry.frames.size(); ++f) {
        if (auto image = ImageBlockAt(*data, entry.frames[f].offset)) {
          items.push_back(
              {entry.name + " @" + std::to_string(entry.frames[f].offset), *image, entry.sprite});
        }
      }
    }
  }
  return items;
}

}  // namespace

bool WritePreviews(const std::string& dir, const std::vector<Entry>& manifest,
                   const std::vector<std::vector<uint8_t>>& files, std::string* error) {
  for (const Item& item : Items(manifest, files)) {
    std::string name = item.label;
    for (char& c : name) {
      if (c == '/' || c == ' ' || c == '@') c = c == '@' ? '.' : '_';
    }
    Canvas picture(item.image.width, item.image.height);
    PaintImage(item.image, item.sprite, picture);
    const std::string path = dir + "/" + name + ".png";
    if (cairo_surface_write_to_png(picture.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
      *error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

void PaintCanvas(cairo_t* cr, const Canvas& picture, double x, double y, double scale,
                 bool smooth) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, picture.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
}

bool WriteSheet(const std::string& png_path, const std::vector<Entry>& manifest,
                const std::vector<std::vector<uint8_t>>& files, std::string* error) {
  const std::vector<Item> items = Items(manifest, files);
  const int rows = std::max<int>(1, static_cast<int>((items.size() + kColumns - 1) / kColumns));
  Canvas sheet(kColumns * kCellWidth, rows * kCellHeight);
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.16);
  cairo_paint(cr);
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    const double cell_x = static_cast<double>(i % kColumns) * kCellWidth + 5;
    const double cell_y = static_cast<double>(i / kColumns) * kCellHeight + 5;
    Canvas picture(item.image.width, item.image.height);
    PaintImage(item.image, item.sprite, picture);
    double scale = std::min(static_cast<double>(kThumbWidth) / item.image.width,
                            static_cast<double>(kThumbHeight) / item.image.height);
    scale = std::min(scale, 2.0);
    if (scale > 1.0) scale = std::floor(scale);
    PaintCanvas(cr, picture, cell_x, cell_y, scale, scale < 1.0);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.8);
    const std::string label = item.label + "  " + std::to_string(item.image.width) + "x" +
                              std::to_string(item.image.height);
    PaintText(cr, label, Face::Note, cell_x, cell_y + kThumbHeight + 4);
  }
  if (cairo_surface_write_to_png(sheet.surface(), png_path.c_str()) != CAIRO_STATUS_SUCCESS) {
    *error = "cannot write " + png_path;
    return false;
  }
  return true;
}

}  // namespace assets
