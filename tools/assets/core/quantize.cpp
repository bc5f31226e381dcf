#include <cairo.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <unordered_map>

#include "core/assets.h"

namespace assets {

namespace {

struct Lab {
  float l, a, b;
};

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float LabF(float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; }

Lab ToLab(uint32_t rgb) {
  const float r = Linear(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f);
  const float g = Linear(static_cast<float>((rgb >> 8) & 0xFF) / 255.0f);
  const float b = Linear(static_cast<float>(rgb & 0xFF) / 255.0f);
  // sRGB primaries, D65 white.
  const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
  const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
  const float fx = LabF(x), fy = LabF(y), fz = LabF(z);
  return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

std::vector<uint8_t> DefaultAllowed() {
  std::vector<uint8_t> allowed;
  for (int c = 0; c < 256; ++c) {
    if (c == kTransparent || (c >= 161 && c <= 250) || c >= 252) continue;
    allowed.push_back(static_cast<uint8_t>(c));
  }
  return allowed;
}

// Bayer threshold in -0.5..0.5 for an n x n matrix (n a power of two).
float BayerThreshold(int x, int y, int n) {
  int value = 0;
  for (int bit = n / 2, weight = 1; bit >= 1; bit /= 2, weight *= 4) {
    const int bx = (x & bit) != 0, by = (y & bit) != 0;
    // Recursive Bayer: [[0, 2], [3, 1]] at every scale, finest scale weighted most.
    value += weight * ((bx ^ by) * 2 + by);
  }
  return (static_cast<float>(value) + 0.5f) / static_cast<float>(n * n) - 0.5f;
}

class Matcher {
 public:
  explicit Matcher(const std::vector<uint8_t>& allowed) : allowed_(allowed) {
    for (uint8_t c : allowed_) labs_.push_back(ToLab(PaletteRgb()[c]));
  }
  uint8_t Nearest(uint32_t rgb) {
    auto found = cache_.find(rgb);
    if (found != cache_.end()) return found->second;
    const Lab want = ToLab(rgb);
    float best_distance = 1e30f;
    uint8_t best = allowed_.front();
    for (size_t i = 0; i < labs_.size(); ++i) {
      const float dl = want.l - labs_[i].l, da = want.a - labs_[i].a, db = want.b - labs_[i].b;
      const float distance = dl * dl + da * da + db * db;
      if (distance < best_distance) {
        best_distance = distance;
        best = allowed_[i];
      }
    }
    cache_.emplace(rgb, best);
    return best;
  }

 private:
  std::vector<uint8_t> allowed_;
  std::vector<Lab> labs_;
  std::unordered_map<uint32_t, uint8_t> cache_;
};

int Clamp255(float v) { return v < 0.0f ? 0 : v > 255.0f ? 255 : static_cast<int>(v + 0.5f); }

}  // namespace

Image Quantize(const Canvas& canvas, const QuantizeOptions& options) {
  std::vector<uint8_t> allowed = options.allowed.empty() ? DefaultAllowed() : options.allowed;
  if (options.sprite) std::erase(allowed, kTransparent);
  Matcher matcher(allowed);

  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  const int bayer = options.dither == Dither::Ordered8 ? 8 : 4;

  Image image;
  image.width = canvas.width();
  image.height = canvas.height();
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      const uint32_t argb = row[x];  // premultiplied
      const uint32_t alpha = argb >> 24;
      float r = static_cast<float>((argb >> 16) & 0xFF);
      float g = static_cast<float>((argb >> 8) & 0xFF);
      float b = static_cast<float>(argb & 0xFF);
      if (options.sprite) {
        if (alpha < 128) {
          image.at(x, y) = kTransparent;
          continue;
        }
        const float scale = 255.0f / static_cast<float>(alpha);
        r *= scale;
        g *= scale;
        b *= scale;
      }
      if (options.dither != Dither::None) {
        const float offset = BayerThreshold(x, y, bayer) * options.dither_amount;
        r += offset;
        g += offset;
        b += offset;
      }
      const uint32_t rgb = (static_cast<uint32_t>(Clamp255(r)) << 16) |
                           (static_cast<uint32_t>(Clamp255(g)) << 8) |
                           static_cast<uint32_t>(Clamp255(b));
      image.at(x, y) = matcher.Nearest(rgb);
    }
  }
  return image;
}

}  // namespace assets
