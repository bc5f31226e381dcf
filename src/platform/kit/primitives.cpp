#include "platform/kit/primitives.h"

#include <cstdlib>
#include <cstring>

#include "platform/kit/font_8x14.h"

namespace kit {

void FillRect(Video& video, int colour, int x1, int y1, int x2, int y2) {
  x1 = Arg16(x1), y1 = Arg16(y1), x2 = Arg16(x2), y2 = Arg16(y2);
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const Rect& c = video.clip();
  x1 = std::max(x1, c.x1), y1 = std::max(y1, c.y1);
  x2 = std::min(x2, c.x2), y2 = std::min(y2, c.y2);
  if (x2 < x1 || y2 < y1) return;
  for (int y = y1; y <= y2; ++y)
    std::memset(video.DrawRow(y) + x1, static_cast<uint8_t>(colour),
                static_cast<size_t>(x2 - x1 + 1));
  video.Drawn();
}

namespace {

// Pixel i of a line along its major axis: the minor offset is i * minor / major
// rounded to the nearest, halves away from the start. Written as a formula rather
// than an error accumulator so the clipped part can be walked alone.
int MinorAt(int64_t i, int64_t minor, int64_t major) {
  return static_cast<int>((2 * i * minor + major) / (2 * major));
}

}  // namespace

void DrawLine(Video& video, int colour, int x1, int y1, int x2, int y2) {
  x1 = Arg16(x1), y1 = Arg16(y1), x2 = Arg16(x2), y2 = Arg16(y2);
  const Rect& c = video.clip();
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
  const bool x_major = dx >= dy;
  const int major = x_major ? dx : dy, minor = x_major ? dy : dx;
  // Major-axis start, end and clip range, measured as steps from the start.
  const int start = x_major ? x1 : y1, step = x_major ? sx : sy;
  const int lo = x_major ? c.x1 : c.y1, hi = x_major ? c.x2 : c.y2;
  int i_first = step > 0 ? lo - start : start - hi;
  int i_last = step > 0 ? hi - start : start - lo;
  i_first = std::max(i_first, 0);
  i_last = std::min(i_last, major);
  const auto col = static_cast<uint8_t>(colour);
  bool drawn = false;
  for (int i = i_first; i <= i_last; ++i) {
    int m = major == 0 ? 0 : MinorAt(i, minor, major);
    int x = x_major ? x1 + sx * i : x1 + sx * m;
    int y = x_major ? y1 + sy * m : y1 + sy * i;
    if (x < c.x1 || x > c.x2 || y < c.y1 || y > c.y2) continue;
    video.DrawRow(y)[x] = col;
    drawn = true;
  }
  if (drawn) video.Drawn();
}

namespace {

// Decodes one UTF-8 character; a malformed byte stands for itself.
uint32_t NextChar(std::string_view s, size_t& pos) {
  auto b = static_cast<uint8_t>(s[pos++]);
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  if (extra == 0 || pos + extra > s.size()) return b;
  uint32_t code = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    auto n = static_cast<uint8_t>(s[pos + k]);
    if ((n & 0xC0) != 0x80) return b;
    code = code << 6 | (n & 0x3F);
  }
  pos += extra;
  return code;
}

}  // namespace

void DrawText(Video& video, int fg, int bg, std::string_view text, int x, int y) {
  x = Arg16(x), y = Arg16(y);
  const Rect& c = video.clip();
  const auto fg8 = static_cast<uint8_t>(fg), bg8 = static_cast<uint8_t>(bg);
  bool drawn = false;
  int cell_x = x;
  for (size_t pos = 0; pos < text.size() && cell_x <= c.x2;) {
    const Glyph& g = GlyphFor(NextChar(text, pos));
    for (int row = 0; row < kCellHeight; ++row) {
      int py = y + row;
      if (py < c.y1 || py > c.y2) continue;
      uint8_t* dst = video.DrawRow(py);
      for (int col = 0; col < kCellWidth; ++col) {
        int px = cell_x + col;
        if (px < c.x1 || px > c.x2) continue;
        dst[px] = (g.rows[row] >> (7 - col)) & 1 ? fg8 : bg8;
        drawn = true;
      }
    }
    cell_x += kCellWidth;
  }
  if (drawn) video.Drawn();
}

}  // namespace kit
