#include "platform/kit/pcx.h"

#include <cstring>
#include <vector>

#include "platform/kit/primitives.h"

namespace kit {

namespace {
int Word(std::span<const uint8_t> b, size_t at) { return b[at] | b[at + 1] << 8; }
}  // namespace

std::optional<PcxHeader> ReadPcxHeader(std::span<const uint8_t> file) {
  if (file.size() < kPcxHeaderBytes) return std::nullopt;
  if (file[0] != 0x0A || file[1] != 5 || file[2] != 1) return std::nullopt;
  const int xmin = Word(file, 4), ymin = Word(file, 6), xmax = Word(file, 8), ymax = Word(file, 10);
  if (xmax < xmin || ymax < ymin) return std::nullopt;
  PcxHeader h;
  h.width = xmax - xmin + 1;
  h.height = ymax - ymin + 1;
  h.bytes_per_line = Word(file, 66);
  if (h.bytes_per_line < h.width) return std::nullopt;
  return h;
}

bool DrawPcx(Video& video, std::span<const uint8_t> file, int x, int y) {
  const auto header = ReadPcxHeader(file);
  if (!header) return false;
  x = Arg16(x), y = Arg16(y);
  const Rect& c = video.clip();
  // The visible columns of every row, as a range of the decoded row.
  int vis_x = x, vis_len = header->width;
  const bool any_column = ClipSpan(vis_x, vis_len, c.x1, c.x2);
  const int first_col = vis_x - x;

  const uint8_t* in = file.data() + kPcxHeaderBytes;
  const uint8_t* const end = file.data() + file.size();
  std::vector<uint8_t> row(static_cast<size_t>(header->bytes_per_line));
  const int last_row =
      std::min(header->height - 1, c.y2 - y);  // rows past the clip need no decoding
  bool drawn = false;
  for (int r = 0; r <= last_row; ++r) {
    int filled = 0;
    while (filled < header->bytes_per_line && in < end) {
      uint8_t b = *in++;
      if (b >= 0xC0) {
        if (in == end) break;
        const uint8_t value = *in++;
        const int count = std::min(b & 0x3F, header->bytes_per_line - filled);
        std::memset(row.data() + filled, value, static_cast<size_t>(count));
        filled += count;
      } else {
        row[static_cast<size_t>(filled++)] = b;
      }
    }
    if (filled < header->bytes_per_line) break;  // the body ended inside this row
    const int py = y + r;
    if (any_column && py >= c.y1) {
      std::memcpy(video.DrawRow(py) + vis_x, row.data() + first_col, static_cast<size_t>(vis_len));
      drawn = true;
    }
  }
  if (drawn) video.Drawn();
  return true;
}

}  // namespace kit
