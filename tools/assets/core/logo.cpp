#include "core/logo.h"

#include <algorithm>

namespace assets {

namespace {

// A binary picture with a border of `margin` empty pixels round the ink.
struct Mask {
  int width = 0, height = 0;
  std::vector<uint8_t> bits;
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           bits[static_cast<size_t>(y) * width + x] != 0;
  }
  void Set(int x, int y) { bits[static_cast<size_t>(y) * width + x] = 1; }
};

// Scale2x (EPX): each pixel becomes four, a corner taking the colour of the two
// neighbours that meet there when they agree and the other two do not.
Mask Scale2x(const Mask& in) {
  Mask out{in.width * 2, in.height * 2, std::vector<uint8_t>(in.bits.size() * 4, 0)};
  for (int y = 0; y < in.height; ++y) {
    for (int x = 0; x < in.width; ++x) {
      const bool p = in.At(x, y), a = in.At(x, y - 1), b = in.At(x + 1, y), c = in.At(x - 1, y),
                 d = in.At(x, y + 1);
      const bool e0 = (c == a && c != d && a != b) ? a : p;
      const bool e1 = (a == b && a != c && b != d) ? b : p;
      const bool e2 = (d == c && d != b && c != a) ? c : p;
      const bool e3 = (b == d && b != a && d != c) ? d : p;
      if (e0) out.Set(2 * x, 2 * y);
      if (e1) out.Set(2 * x + 1, 2 * y);
      if (e2) out.Set(2 * x, 2 * y + 1);
      if (e3) out.Set(2 * x + 1, 2 * y + 1);
    }
  }
  return out;
}

Mask Grow(const Mask& in, int by) {
  Mask out = in;
  for (int step = 0; step < by; ++step) {
    Mask next = out;
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x)
        if (!out.At(x, y) && (out.At(x - 1, y) || out.At(x + 1, y) || out.At(x, y - 1) ||
                              out.At(x, y + 1) || out.At(x - 1, y - 1) || out.At(x + 1, y + 1) ||
                              out.At(x - 1, y + 1) || out.At(x + 1, y - 1)))
          next.Set(x, y);
    out = std::move(next);
  }
  return out;
}

}  // namespace

Image Logo(const std::string& text, const LogoStyle& style) {
  const TextMask set = SetText(text, style.face);
  const int margin = std::max(0, style.outline_width) + std::max(0, style.shadow_offset) + 1;
  Mask ink{set.width + 2 * margin, set.height + 2 * margin, {}};
  ink.bits.assign(static_cast<size_t>(ink.width) * ink.height, 0);
  for (int y = 0; y < set.height; ++y)
    for (int x = 0; x < set.width; ++x)
      if (set.At(x, y)) ink.Set(x + margin, y + margin);
  if (style.doubled) ink = Scale2x(ink);
  const Mask body = style.outline >= 0 ? Grow(ink, style.outline_width) : ink;

  Image logo{ink.width, ink.height,
             std::vector<uint8_t>(static_cast<size_t>(ink.width) * ink.height, kTransparent)};
  int top = ink.height, bottom = -1;
  for (int y = 0; y < ink.height; ++y)
    for (int x = 0; x < ink.width; ++x)
      if (ink.At(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
  const int so = style.shadow_offset;
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      uint8_t& px = logo.at(x, y);
      if (ink.At(x, y)) {
        // The band of the row; on the first row of a band a checker with the one above.
        const int n = static_cast<int>(style.bands.size());
        const double f = bottom > top ? static_cast<double>(y - top) / (bottom - top + 1) : 0;
        const int band = std::min(n - 1, static_cast<int>(f * n));
        const int band_above =
            bottom > top ? std::min(n - 1, static_cast<int>(static_cast<double>(y - 1 - top) /
                                                            (bottom - top + 1) * n))
                         : band;
        int colour = style.bands.empty() ? 0 : style.bands[static_cast<size_t>(band)];
        if (band_above != band && (x + y) % 2 == 0)
          colour = style.bands[static_cast<size_t>(band_above)];
        if (style.highlight >= 0 && (!ink.At(x - 1, y) || !ink.At(x, y - 1)) &&
            (!ink.At(x - 1, y - 1))) {
          colour = style.highlight;
        }
        px = static_cast<uint8_t>(colour);
      } else if (body.At(x, y)) {
        px = static_cast<uint8_t>(style.outline);
      } else if (style.shadow >= 0 && so > 0 && body.At(x - so, y - so)) {
        px = static_cast<uint8_t>(style.shadow);
      }
    }
  }
  if (style.roll_dots) {
    // Each i's and j's dot: the glyph's ink above its first empty row, repainted as a
    // roll (a lit crust over a darker one, a glint).
    const BitmapFont& font = FontOf(style.face);
    const int k = style.doubled ? 2 : 1;
    int pen = 0;
    for (char32_t c : Utf32(text)) {
      const Glyph& g = font.Find(c);
      if (c == U'i' || c == U'j') {
        const int x0 = (margin + pen + g.left) * k, x1 = x0 + g.width * k;
        int y = (margin + font.ascent - g.ascent) * k, top = y;
        auto row_has_ink = [&](int row) {
          for (int x = x0; x < x1; ++x)
            if (ink.At(x, row)) return true;
          return false;
        };
        while (y < logo.height && row_has_ink(y)) ++y;
        const int mid = (top + y) / 2;
        for (int row = top; row < y; ++row)
          for (int x = x0; x < x1; ++x)
            if (ink.At(x, row)) logo.at(x, row) = row < mid ? 108 : 92;
        if (x1 - x0 >= 6 && y - top >= 4) logo.at(x0 + (x1 - x0) / 3, top + 1) = 104;
      }
      pen += g.advance;
    }
  }
  // Trimmed to what it paints.
  int x0 = logo.width, y0 = logo.height, x1 = -1, y1 = -1;
  for (int y = 0; y < logo.height; ++y)
    for (int x = 0; x < logo.width; ++x)
      if (logo.at(x, y) != kTransparent) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 < x0) return logo;
  Image trimmed{x1 - x0 + 1, y1 - y0 + 1, {}};
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) trimmed.pixels.push_back(logo.at(x, y));
  return trimmed;
}

void PasteOver(Image& image, const Image& part, int x, int y) {
  for (int j = 0; j < part.height; ++j) {
    for (int i = 0; i < part.width; ++i) {
      const int px = x + i, py = y + j;
      if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
      if (part.at(i, j) != kTransparent) image.at(px, py) = part.at(i, j);
    }
  }
}

}  // namespace assets
