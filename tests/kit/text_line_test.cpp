// Text cells and lines.
#include <set>

#include "kit_fixture.h"
#include "platform/kit/font_8x14.h"

namespace kit_test {
namespace {

using TextTest = KitTest;

// The glyph of a character as drawn: 14 rows of 8 bits.
std::array<uint8_t, 14> Cell(const kit::Kit& k, int x0, int y0, int fg) {
  std::array<uint8_t, 14> rows{};
  for (int r = 0; r < 14; ++r)
    for (int c = 0; c < 8; ++c)
      if (k.Pixel(0, x0 + c, y0 + r) == fg) rows[r] |= static_cast<uint8_t>(0x80 >> c);
  return rows;
}

TEST_F(TextTest, CellsAreOpaqueAndEightByFourteen) {
  kit_.FillRect(1, 9, 0, 0, 100, 40);
  kit_.DrawText(1, 60, 0, "Hi ", 10, 5);
  // Three cells, every pixel fg or bg; the surroundings untouched.
  for (int y = 5; y < 19; ++y)
    for (int x = 10; x < 34; ++x)
      EXPECT_TRUE(kit_.Pixel(0, x, y) == 60 || kit_.Pixel(0, x, y) == 0);
  EXPECT_EQ(kit_.Pixel(0, 9, 5), 9);
  EXPECT_EQ(kit_.Pixel(0, 34, 5), 9);
  EXPECT_EQ(kit_.Pixel(0, 10, 4), 9);
  EXPECT_EQ(kit_.Pixel(0, 10, 19), 9);
  EXPECT_EQ(Cell(kit_, 10, 5, 60), kit::GlyphFor('H').rows);
  EXPECT_EQ(Cell(kit_, 18, 5, 60), kit::GlyphFor('i').rows);
  EXPECT_EQ(Cell(kit_, 26, 5, 60), (std::array<uint8_t, 14>{}));  // the space is all bg
}

TEST_F(TextTest, FontHasDistinctGlyphsForEveryPrintableCharacter) {
  std::set<std::array<uint8_t, 14>> seen;
  for (int c = 33; c < 127; ++c) {
    const auto& g = kit::GlyphFor(static_cast<uint32_t>(c));
    EXPECT_EQ(g.code, c);
    EXPECT_NE(g.rows, (std::array<uint8_t, 14>{})) << static_cast<char>(c);
    seen.insert(g.rows);
  }
  EXPECT_EQ(seen.size(), 94u);
}

TEST_F(TextTest, PolishLettersTakeOneCellEach) {
  kit_.DrawText(1, 60, 0, "ł", 0, 0);
  kit_.DrawText(1, 60, 0, "łx", 100, 0);
  EXPECT_EQ(Cell(kit_, 0, 0, 60), kit::GlyphFor(0x142).rows);
  EXPECT_NE(kit::GlyphFor(0x142).rows, kit::GlyphFor('?').rows);
  EXPECT_EQ(Cell(kit_, 108, 0, 60), kit::GlyphFor('x').rows);
  EXPECT_EQ(kit::GlyphFor(0x20AC).rows, kit::GlyphFor('?').rows);  // no euro sign: '?'
}

using LineTest = KitTest;

TEST_F(LineTest, AllOctantsDrawConnectedLinesWithBothEnds) {
  const std::pair<int, int> ends[] = {{37, 11},   {11, 37},   {-11, 37}, {-37, 11},
                                      {-37, -11}, {-11, -37}, {11, -37}, {37, -11},
                                      {20, 0},    {0, -20},   {15, 15},  {0, 0}};
  for (auto [dx, dy] : ends) {
    kit_.SetMode640x480();
    const int x1 = 300, y1 = 200;
    kit_.DrawLine(1, 7, x1, y1, x1 + dx, y1 + dy);
    EXPECT_EQ(kit_.Pixel(0, x1, y1), 7) << dx << "," << dy;
    EXPECT_EQ(kit_.Pixel(0, x1 + dx, y1 + dy), 7) << dx << "," << dy;
    // One pixel per step of the longer axis, each touching the one before.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    EXPECT_EQ(NonZeroOutside(0, 0, 0, -1, -1), steps + 1) << dx << "," << dy;
    const bool x_major = std::abs(dx) >= std::abs(dy);
    for (int i = 0; i <= steps; ++i) {
      int found = 0;
      for (int m = -40; m <= 40; ++m) {
        const int x = x_major ? x1 + (dx > 0 ? i : -i) : x1 + m;
        const int y = x_major ? y1 + m : y1 + (dy > 0 ? i : -i);
        if (kit_.Pixel(0, x, y) == 7) {
          // within half a pixel of the ideal line
          const double ideal = x_major
                                   ? (dx ? static_cast<double>(i) * std::abs(dy) / std::abs(dx) : 0)
                                   : static_cast<double>(i) * std::abs(dx) / std::abs(dy);
          EXPECT_LE(std::abs(std::abs(m) - ideal), 0.5) << dx << "," << dy << " step " << i;
          ++found;
        }
      }
      EXPECT_EQ(found, 1) << dx << "," << dy << " step " << i;
    }
  }
}

TEST_F(LineTest, ClippedLineKeepsThePixelsOfTheWholeLine) {
  kit_.DrawLine(1, 7, -500, -100, 900, 413);
  std::vector<uint8_t> whole;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) whole.push_back(kit_.Pixel(0, x, y));
  kit_.SetMode640x480();
  kit_.SetClipRect(100, 50, 400, 300);
  kit_.DrawLine(1, 7, -500, -100, 900, 413);
  int drawn = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool inside = x >= 100 && x <= 400 && y >= 50 && y <= 300;
      EXPECT_EQ(kit_.Pixel(0, x, y), inside ? whole[static_cast<size_t>(y) * 640 + x] : 0);
      drawn += kit_.Pixel(0, x, y) != 0;
    }
  EXPECT_GT(drawn, 100);
}

TEST_F(LineTest, FillRectIncludesItsEdgesInEitherCornerOrder) {
  kit_.FillRect(1, 4, 20, 30, 10, 15);
  EXPECT_EQ(kit_.Pixel(0, 10, 15), 4);
  EXPECT_EQ(kit_.Pixel(0, 20, 30), 4);
  EXPECT_EQ(NonZeroOutside(0, 10, 15, 20, 30), 0);
  EXPECT_EQ(NonZeroOutside(0, 0, 0, -1, -1), 11 * 16);
}

}  // namespace
}  // namespace kit_test
