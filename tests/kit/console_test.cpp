// The BIOS's console text in the graphics modes: where the lines go, which pixels
// they touch, wrapping and scrolling.
#include "platform/kit/console.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kit/font_8x14.h"
#include "platform/kit/font_8x8.h"

namespace kit_test {
namespace {

constexpr uint8_t kPicture = 9;  // what the screen showed before
constexpr uint8_t kWhite = 15;

// A screen of one mode, filled with the picture colour, on a 640-byte stride.
struct Screen {
  Screen(int width, int height) : pixels(640u * static_cast<size_t>(height), kPicture) {
    view = {pixels.data(), 640, width, height};
  }
  uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * 640 + x]; }
  // The cell's rows as drawn in white, bit 7 the leftmost pixel.
  std::vector<uint8_t> Cell(int x0, int y0, int rows) const {
    std::vector<uint8_t> out(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < 8; ++c)
        if (At(x0 + c, y0 + r) == kWhite) out[r] |= static_cast<uint8_t>(0x80 >> c);
    return out;
  }
  std::vector<uint8_t> pixels;
  kit::ConsoleScreen view;
};

std::vector<uint8_t> Rows8(char c) {
  const auto& g = kit::Glyph8x8For(static_cast<uint8_t>(c));
  return {g.rows.begin(), g.rows.end()};
}
std::vector<uint8_t> Rows14(char c) {
  const auto& g = kit::GlyphFor(static_cast<uint8_t>(c));
  return {g.rows.begin(), g.rows.end()};
}

TEST(Console, LinesGoDownFromTheTopLeftInTheModesFont) {
  struct Case {
    int width, height, cell;
  };
  for (const Case c : {Case{320, 200, 8}, Case{640, 480, 14}}) {
    Screen s(c.width, c.height);
    kit::TextCursor cursor;
    kit::WriteConsoleLine(s.view, cursor, "AB", kWhite);
    kit::WriteConsoleLine(s.view, cursor, "g", kWhite);
    const auto rows = [&](char ch) { return c.cell == 8 ? Rows8(ch) : Rows14(ch); };
    EXPECT_EQ(s.Cell(0, 0, c.cell), rows('A')) << c.width;
    EXPECT_EQ(s.Cell(8, 0, c.cell), rows('B')) << c.width;
    EXPECT_EQ(s.Cell(0, c.cell, c.cell), rows('g')) << c.width;
    EXPECT_EQ(cursor.row, 2);
    EXPECT_EQ(cursor.column, 0);
    // Only the glyphs' pixels change; the rest of the picture stays.
    for (int y = 0; y < 2 * c.cell; ++y)
      for (int x = 0; x < 24; ++x) EXPECT_TRUE(s.At(x, y) == kPicture || s.At(x, y) == kWhite);
    EXPECT_EQ(s.At(16, 0), kPicture);
    EXPECT_EQ(s.At(0, 2 * c.cell), kPicture);
  }
}

TEST(Console, ALongLineGoesOnOnTheNextRow) {
  Screen s(320, 200);
  kit::TextCursor cursor;
  kit::WriteConsoleLine(s.view, cursor, std::string(40, 'x') + "Z", kWhite);
  EXPECT_EQ(s.Cell(312, 0, 8), Rows8('x'));
  EXPECT_EQ(s.Cell(0, 8, 8), Rows8('Z'));
  EXPECT_EQ(cursor.row, 2);
}

TEST(Console, PastTheLastRowTheScreenMovesUpOneTextRow) {
  Screen s(320, 200);
  kit::TextCursor cursor;
  for (int i = 0; i < 25; ++i) kit::WriteConsoleLine(s.view, cursor, i == 1 ? "A" : "", kWhite);
  // 25 rows: the 25th line moved everything up; "A" of row 1 is now in row 0.
  EXPECT_EQ(cursor.row, 24);
  EXPECT_EQ(s.Cell(0, 0, 8), Rows8('A'));
  kit::WriteConsoleLine(s.view, cursor, "B", kWhite);
  EXPECT_EQ(s.Cell(0, 23 * 8, 8), Rows8('B'));
  // The row that came in at the bottom is cleared.
  for (int x = 0; x < 320; ++x) EXPECT_EQ(s.At(x, 24 * 8), 0);
}

TEST(Console, CharactersOutsideAsciiShowAsQuestionMarks) {
  Screen s(320, 200);
  kit::TextCursor cursor;
  kit::WriteConsoleLine(s.view, cursor, "\xC5\x81\t", kWhite);  // "Ł" and a tab
  EXPECT_EQ(s.Cell(0, 0, 8), Rows8('?'));
  EXPECT_EQ(s.Cell(8, 0, 8), Rows8('?'));
  EXPECT_EQ(s.Cell(16, 0, 8), std::vector<uint8_t>(8, 0));
}

}  // namespace
}  // namespace kit_test
