#include "platform/kit/pcx.h"

#include <bit>
#include <cstring>
#include <vector>

#include "platform/kit/primitives.h"

namespace kit {

namespace {
int Word(std::span<const uint8_t> b, size_t at) { return b[at] | b[at + 1] << 8; }

// The decoded row has this much room past its end, so that a run or a group of
// literals can be written whole and cut afterwards by the count of bytes kept.
constexpr size_t kRowSlack = 64;

// The first of 8 bytes that marks a run (C0h or more: both top bits set), 8 when
// none does. Little-endian loads put the first byte lowest.
int FirstRunMark(const uint8_t* p) {
  uint64_t w = 0;
  std::memcpy(&w, p, sizeof w);
  const uint64_t marks = w & (w << 1) & 0x8080808080808080ull;
  if constexpr (std::endian::native == std::endian::little) {
    return marks == 0 ? 8 : std::countr_zero(marks) / 8;
  } else {
    return marks == 0 ? 8 : std::countl_zero(marks) / 8;
  }
}

// Decodes one row of n bytes into out (n + kRowSlack bytes of room); returns how many
// it filled, fewer than n when the body ends inside the row. Runs are cut at the row
// end. Literals are taken 8 at a time while no run mark is among them.
int DecodeRow(const uint8_t*& in, const uint8_t* end, uint8_t* out, int n) {
  int filled = 0;
  while (filled < n && in < end) {
    while (n - filled >= 8 && end - in >= 8) {
      const int literals = FirstRunMark(in);
      std::memcpy(out + filled, in, 8);
      in += literals;
      filled += literals;
      if (literals < 8) break;
    }
    if (filled >= n || in >= end) break;
    const uint8_t b = *in++;
    if (b >= 0xC0) {
      if (in == end) break;
      const uint8_t value = *in++;
      std::memset(out + filled, value, kRowSlack);  // at most 63 of them are kept
      filled += std::min(b & 0x3F, n - filled);
    } else {
      out[filled++] = b;
    }
  }
  return filled;
}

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
  std::vector<uint8_t> row(static_cast<size_t>(header->bytes_per_line) + kRowSlack);
  const int last_row =
      std::min(header->height - 1, c.y2 - y);  // rows past the clip need no decoding
  bool drawn = false;
  for (int r = 0; r <= last_row; ++r) {
    const int filled = DecodeRow(in, end, row.data(), header->bytes_per_line);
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
