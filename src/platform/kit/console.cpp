#include "platform/kit/console.h"

#include <algorithm>
#include <cstring>

#include "platform/kit/font_8x14.h"
#include "platform/kit/font_8x8.h"

namespace kit {
namespace {

constexpr int kCellWidthPixels = 8;

int CellHeight(const ConsoleScreen& s) { return s.height <= 200 ? kSmallCellHeight : kCellHeight; }
int Columns(const ConsoleScreen& s) { return s.width / kCellWidthPixels; }
int Rows(const ConsoleScreen& s) { return s.height / CellHeight(s); }

// The text rows move up by one; the last one is cleared to colour 0.
void ScrollUp(const ConsoleScreen& s) {
  const int cell = CellHeight(s);
  const int text_height = Rows(s) * cell;
  for (int y = 0; y + cell < text_height; ++y) {
    std::memcpy(s.pixels + static_cast<size_t>(y) * s.stride,
                s.pixels + static_cast<size_t>(y + cell) * s.stride, static_cast<size_t>(s.width));
  }
  for (int y = text_height - cell; y < text_height; ++y) {
    std::memset(s.pixels + static_cast<size_t>(y) * s.stride, 0, static_cast<size_t>(s.width));
  }
}

void NewLine(const ConsoleScreen& s, TextCursor& cursor) {
  cursor.column = 0;
  cursor.row += 1;
  if (cursor.row >= Rows(s)) {
    ScrollUp(s);
    cursor.row = Rows(s) - 1;
  }
}

void PutGlyph(const ConsoleScreen& s, const TextCursor& cursor, uint32_t code, uint8_t colour) {
  const int cell = CellHeight(s);
  const uint8_t* rows =
      cell == kSmallCellHeight ? Glyph8x8For(code).rows.data() : GlyphFor(code).rows.data();
  const int x0 = cursor.column * kCellWidthPixels;
  const int y0 = cursor.row * cell;
  for (int r = 0; r < cell; ++r) {
    uint8_t* dst = s.pixels + static_cast<size_t>(y0 + r) * s.stride + x0;
    for (int c = 0; c < kCellWidthPixels; ++c) {
      if ((rows[r] >> (7 - c)) & 1) dst[c] = colour;
    }
  }
}

}  // namespace

void WriteConsoleLine(const ConsoleScreen& screen, TextCursor& cursor, std::string_view line,
                      uint8_t colour) {
  if (screen.pixels == nullptr || Columns(screen) == 0 || Rows(screen) == 0) return;
  cursor.row = std::clamp(cursor.row, 0, Rows(screen) - 1);
  cursor.column = std::clamp(cursor.column, 0, Columns(screen) - 1);
  for (size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<uint8_t>(line[i]);
    if (byte >= 0x80 && byte < 0xC0) continue;  // the rest of a UTF-8 sequence
    const uint32_t code = byte >= 32 && byte <= 126 ? byte : '?';
    PutGlyph(screen, cursor, code, colour);
    if (++cursor.column >= Columns(screen)) NewLine(screen, cursor);
  }
  NewLine(screen, cursor);  // carriage return and line feed
}

}  // namespace kit
