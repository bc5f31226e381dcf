#include "core/render.h"

#include <cairo.h>

#include <algorithm>
#include <cstddef>

#include "core/text.h"

namespace assets {

Image Render(const Drawing& drawing) {
  Image image = Render(drawing.width, drawing.height, drawing.paint);
  if (drawing.finish) drawing.finish(image);
  StampText(image, drawing.text);
  if (drawing.crop_w == 0) return image;
  return Crop(image, drawing.crop_x, drawing.crop_y, drawing.crop_w, drawing.crop_h);
}

std::vector<TextLabel> Cut(const std::vector<TextLabel>& labels, int x, int y, int w, int h) {
  std::vector<TextLabel> out;
  for (TextLabel label : labels) {
    label.x -= x;
    label.y -= y;
    for (const TextPixel& p : LabelPixels(label)) {
      if (p.x >= 0 && p.y >= 0 && p.x < w && p.y < h) {
        out.push_back(label);
        break;
      }
    }
  }
  return out;
}

std::vector<TextLabel> TextOf(const Drawing& drawing) {
  if (drawing.crop_w == 0) return drawing.text;
  return Cut(drawing.text, drawing.crop_x, drawing.crop_y, drawing.crop_w, drawing.crop_h);
}

Entry PictureEntry(const std::string& name, std::string what, Mode mode, int x, int y,
                   int max_width, int max_height, std::function<Drawing()> drawing) {
  Entry entry = PcxEntry(name, std::move(what), mode, x, y, max_width, max_height,
                         [drawing] { return Render(drawing()); });
  entry.text = TextOf(drawing());
  return entry;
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
  Image sprite = Quantize(canvas, options);
  CleanUp(sprite);
  return sprite;
}

namespace {

// What the clean-up makes of the pixel at (x, y): itself, kTransparent or a neighbour's
// colour.
uint8_t Cleaned(const Image& s, int x, int y) {
  const uint8_t c = s.at(x, y);
  if (c == kTransparent || c == kSpriteShadow) return c;
  auto at = [&](int i, int j) {
    if (i < 0 || j < 0 || i >= s.width || j >= s.height) return kTransparent;
    return s.at(i, j) == kSpriteShadow ? kTransparent : s.at(i, j);
  };
  const uint8_t n[4] = {at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)};
  if (n[0] == kTransparent && n[1] == kTransparent && n[2] == kTransparent &&
      n[3] == kTransparent) {
    return kTransparent;
  }
  if (n[0] != kTransparent && n[0] != c && n[0] == n[1] && n[0] == n[2] && n[0] == n[3]) {
    return n[0];
  }
  return c;
}

}  // namespace

void CleanUp(Image& sprite) {
  // What one pass changes can leave a new speck beside it: pass again until none.
  for (int pass = 0; pass < 8 && StrayPixels(sprite) > 0; ++pass) {
    const Image before = sprite;
    for (int y = 0; y < sprite.height; ++y)
      for (int x = 0; x < sprite.width; ++x) sprite.at(x, y) = Cleaned(before, x, y);
  }
}

void LayShadow(Image& sprite, double cx, double cy, double rx, double ry) {
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < sprite.width; ++x) {
      const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      if (u * u + v * v > 1 || (x + y) % 2 != 0) continue;
      if (sprite.at(x, y) == kTransparent) sprite.at(x, y) = kSpriteShadow;
    }
  }
}

int StrayPixels(const Image& sprite) {
  int count = 0;
  for (int y = 0; y < sprite.height; ++y)
    for (int x = 0; x < sprite.width; ++x) count += Cleaned(sprite, x, y) != sprite.at(x, y);
  return count;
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
