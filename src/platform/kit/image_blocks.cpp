#include "platform/kit/image_blocks.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/dos/memory.h"
#include "platform/kit/primitives.h"

namespace kit {

std::optional<BlockView> ViewBlock(const dos::Memory& memory, ImageRef ref) {
  auto bytes = memory.Span(ref.addr, ref.limit);
  if (bytes.size() < kBlockHeaderBytes) return std::nullopt;
  BlockView v;
  v.width = (bytes[0] | bytes[1] << 8) + 1;
  v.height = (bytes[2] | bytes[3] << 8) + 1;
  v.pixels = bytes.subspan(kBlockHeaderBytes);
  return v;
}

void PutBlock(Video& video, const dos::Memory& memory, ImageRef image, int x, int y,
              int transparent) {
  const auto block = ViewBlock(memory, image);
  if (!block) return;
  x = Arg16(x), y = Arg16(y);
  const Rect& c = video.clip();
  int vis_x = x, vis_len = block->width;
  if (!ClipSpan(vis_x, vis_len, c.x1, c.x2)) return;
  const int first_col = vis_x - x;
  const int64_t avail = static_cast<int64_t>(block->pixels.size());
  const int r_first = std::max(0, c.y1 - y), r_last = std::min(block->height - 1, c.y2 - y);
  bool drawn = false;
  for (int r = r_first; r <= r_last; ++r) {
    const int64_t row_at = static_cast<int64_t>(r) * block->width + first_col;
    const int64_t n = std::min<int64_t>(vis_len, avail - row_at);
    if (n <= 0) break;  // the limit ends the block here
    const uint8_t* src = block->pixels.data() + row_at;
    uint8_t* dst = video.DrawRow(y + r) + vis_x;
    if (transparent < 0) {
      std::memcpy(dst, src, static_cast<size_t>(n));
    } else {
      // Every byte of the row is written, the page's own where the sprite is
      // transparent: the same pixels as a conditional store, and the loop vectorises.
      const auto t = static_cast<uint8_t>(transparent);
      for (int64_t i = 0; i < n; ++i) dst[i] = src[i] == t ? dst[i] : src[i];
    }
    drawn = true;
  }
  if (drawn) video.Drawn();
}

namespace {

void WriteHeader(std::span<uint8_t> dst, int w, int h) {
  dst[0] = static_cast<uint8_t>((w - 1) & 0xFF);
  dst[1] = static_cast<uint8_t>((w - 1) >> 8);
  dst[2] = static_cast<uint8_t>((h - 1) & 0xFF);
  dst[3] = static_cast<uint8_t>((h - 1) >> 8);
}

// Writes the finished w x h pixels of scratch, or the 0, 0 header when they do not fit.
void WriteResult(dos::Memory& memory, ImageRef target, int w, int h,
                 const std::vector<uint8_t>* pixels) {
  auto dst = memory.Span(target.addr, target.limit);
  if (dst.size() < kBlockHeaderBytes) return;  // not even a header fits: nothing written
  if (pixels == nullptr) {
    WriteHeader(dst, 1, 1);
    return;
  }
  WriteHeader(dst, w, h);
  std::memcpy(dst.data() + kBlockHeaderBytes, pixels->data(), pixels->size());
}

bool Fits(const dos::Memory& memory, ImageRef target, int64_t pixels) {
  return static_cast<int64_t>(memory.Span(target.addr, target.limit).size()) >=
         static_cast<int64_t>(kBlockHeaderBytes) + pixels;
}

}  // namespace

void ResizeBlock(dos::Memory& memory, int width, int height, ImageRef source, ImageRef target,
                 std::vector<uint8_t>& scratch) {
  width = Arg16(width), height = Arg16(height);
  const auto src = ViewBlock(memory, source);
  if (width <= 0 || height <= 0 || !src || !Fits(memory, target, int64_t{width} * height)) {
    WriteResult(memory, target, 0, 0, nullptr);
    return;
  }
  scratch.resize(static_cast<size_t>(width) * height);
  const int64_t avail = static_cast<int64_t>(src->pixels.size());
  // Each target pixel takes the source pixel under its centre.
  std::vector<int> cols(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x)
    cols[x] = static_cast<int>((2 * int64_t{x} + 1) * src->width / (2 * int64_t{width}));
  uint8_t* out = scratch.data();
  for (int y = 0; y < height; ++y) {
    const int64_t sy = (2 * int64_t{y} + 1) * src->height / (2 * int64_t{height});
    const int64_t row_at = sy * src->width;
    for (int x = 0; x < width; ++x) {
      const int64_t i = row_at + cols[x];
      *out++ = i < avail ? src->pixels[static_cast<size_t>(i)] : 0;
    }
  }
  WriteResult(memory, target, width, height, &scratch);
}

namespace {

// Cosine and sine of whole degrees, exact at the quarter turns.
void CosSin(int degrees, double& c, double& s) {
  const int d = ((degrees % 360) + 360) % 360;
  switch (d) {
    case 0:
      c = 1, s = 0;
      return;
    case 90:
      c = 0, s = 1;
      return;
    case 180:
      c = -1, s = 0;
      return;
    case 270:
      c = 0, s = -1;
      return;
    default: {
      const double r = d * std::numbers::pi / 180.0;
      c = std::cos(r), s = std::sin(r);
    }
  }
}

}  // namespace

void RotatedSize(int w, int h, int degrees, int& out_w, int& out_h) {
  double c = 0, s = 0;
  CosSin(degrees, c, s);
  // The small margin keeps rounding noise from adding a column or a row.
  out_w = std::max(1, static_cast<int>(std::ceil(std::abs(w * c) + std::abs(h * s) - 1e-6)));
  out_h = std::max(1, static_cast<int>(std::ceil(std::abs(w * s) + std::abs(h * c) - 1e-6)));
}

void RotateBlock(dos::Memory& memory, int degrees, int fill, ImageRef source, ImageRef target,
                 std::vector<uint8_t>& scratch) {
  degrees = Arg16(degrees);
  const auto src = ViewBlock(memory, source);
  if (!src) {
    WriteResult(memory, target, 0, 0, nullptr);
    return;
  }
  int w = 0, h = 0;
  RotatedSize(src->width, src->height, degrees, w, h);
  const int64_t pixels = int64_t{w} * h;
  if (pixels > kMaxRotatedPixels || !Fits(memory, target, pixels)) {
    WriteResult(memory, target, 0, 0, nullptr);
    return;
  }
  double c = 0, s = 0;
  CosSin(degrees, c, s);
  scratch.resize(static_cast<size_t>(pixels));
  const int64_t avail = static_cast<int64_t>(src->pixels.size());
  const double half_sw = src->width / 2.0, half_sh = src->height / 2.0;
  const auto fill8 = static_cast<uint8_t>(fill);
  uint8_t* out = scratch.data();
  // Each target pixel's centre turned back (counter-clockwise) onto the source. The
  // products of a column are the same in every row: taken once, the sums below are
  // the very same doubles as px * c + py * s + half_sw and -px * s + py * c + half_sh.
  std::vector<double> col_c(static_cast<size_t>(w)), col_s(static_cast<size_t>(w));
  for (int dx = 0; dx < w; ++dx) {
    const double px = dx + 0.5 - w / 2.0;
    col_c[dx] = px * c;
    col_s[dx] = -px * s;
  }
  for (int dy = 0; dy < h; ++dy) {
    const double py = dy + 0.5 - h / 2.0;
    const double row_s = py * s, row_c = py * c;
    for (int dx = 0; dx < w; ++dx) {
      const double u = col_c[dx] + row_s + half_sw;
      const double v = col_s[dx] + row_c + half_sh;
      uint8_t value = fill8;
      if (u >= 0 && v >= 0 && u < src->width && v < src->height) {
        const int64_t i = static_cast<int64_t>(v) * src->width + static_cast<int64_t>(u);
        value = i < avail ? src->pixels[static_cast<size_t>(i)] : fill8;
      }
      *out++ = value;
    }
  }
  WriteResult(memory, target, w, h, &scratch);
}

}  // namespace kit
