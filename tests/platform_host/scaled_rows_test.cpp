// Drawing into the window surface a band of rows at a time: which rows changed,
// where they land in the box, and that only they are drawn.
#include "platform/host/scaled_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

TEST(MapAxisTest, WholeMultipleIsNearestNeighbour) {
  const AxisMap map = MapAxis(320, 960, Scaling::kSharp);
  ASSERT_EQ(map.first.size(), 960u);
  EXPECT_TRUE(map.exact);
  for (int i = 0; i < 960; ++i) {
    EXPECT_EQ(map.first[i], i / 3);
    EXPECT_EQ(map.weight[i], 0);
  }
}

struct AxisCase {
  int source, output;
};
// 200 rows into 480 and 960 (320x200 at 2x and 4x of 320x240), 640 into 1024 (the
// largest box on 1366x768), 320 into 1066, and a shrink.
constexpr AxisCase kOtherSizes[] = {{200, 480}, {200, 960}, {640, 1024}, {320, 1066}, {200, 150}};

// Every source pixel shows, in order, sharp, with at most one blended pixel
// between two.
TEST(MapAxisTest, OtherSizesAreSharpWithAtMostOneBlendedPixelBetweenTwo) {
  for (const AxisCase& c : kOtherSizes) {
    SCOPED_TRACE(::testing::Message() << c.source << " into " << c.output);
    const AxisMap map = MapAxis(c.source, c.output, Scaling::kSharp);
    ASSERT_EQ(map.first.size(), static_cast<size_t>(c.output));
    EXPECT_FALSE(map.exact);
    EXPECT_EQ(map.first.front(), 0);
    EXPECT_EQ(map.first.back() + (map.weight.back() > 128 ? 1 : 0), c.source - 1);
    for (int i = 1; i < c.output; ++i) {
      EXPECT_GE(map.first[i], map.first[i - 1]);
      if (map.weight[i] != 0) {
        EXPECT_EQ(map.second[i], map.first[i] + 1);
        if (c.output > c.source) {  // enlarging: never two in a row
          EXPECT_EQ(map.weight[i - 1], 0) << i;
        }
      }
    }
  }
}

// Smooth: one linear scaling, each output pixel's centre taken from the source's
// at the same place, so that nearly every pixel between the two clamped ends is a
// blend of two neighbours.
TEST(MapAxisTest, SmoothBlendsNeighboursEverywhereBetweenTheEnds) {
  for (const AxisCase& c : kOtherSizes) {
    SCOPED_TRACE(::testing::Message() << c.source << " into " << c.output);
    const AxisMap map = MapAxis(c.source, c.output, Scaling::kSmooth);
    ASSERT_EQ(map.first.size(), static_cast<size_t>(c.output));
    EXPECT_FALSE(map.exact);
    const double step = static_cast<double>(c.source) / c.output;
    int inside = 0, blended = 0;
    for (int i = 0; i < c.output; ++i) {
      const double centre = (i + 0.5) * step - 0.5;
      if (centre <= 0 || centre >= c.source - 1) continue;
      ++inside;
      blended += map.weight[i] != 0;
      EXPECT_EQ(map.second[i], map.first[i] + 1) << i;
      EXPECT_NEAR(map.first[i] + map.weight[i] / 256.0, centre, 1.0 / 256) << i;
    }
    EXPECT_GE(blended, inside * 95 / 100);
  }
  // The same size is the picture itself.
  EXPECT_TRUE(MapAxis(640, 640, Scaling::kSmooth).exact);
}

struct Picture {
  Picture() : pixels(8 * 10, 1), dac(768, 0) {
    for (int x = 0; x < 8; ++x) pixels[3 * 8 + x] = pixels[7 * 8 + x] = 5;
  }
  Frame frame() const { return Frame{pixels.data(), 8, 10, 8, dac.data()}; }
  std::vector<ColourSet> rows() const {
    std::vector<ColourSet> sets;
    for (int y = 0; y < 10; ++y) sets.push_back(RowColours(pixels.data() + y * 8, 8));
    return sets;
  }
  std::vector<uint8_t> pixels, dac;
};

TEST(ChangedRowsTest, ChangedPixelsAndRecolouredColoursMarkTheirRows) {
  struct Case {
    const char* what;
    int pixel;   // index of a pixel set to colour 9, or -1
    int colour;  // a colour whose DAC levels change, or -1
    int first, last;
  };
  const Case cases[] = {
      {"nothing", -1, -1, 0, -1},
      {"one pixel", 5 * 8 + 2, -1, 5, 5},
      {"colour used in rows 3 and 7", -1, 5, 3, 7},
      {"colour on no row", -1, 200, 0, -1},
      {"colour everywhere", -1, 1, 0, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Picture shown;
    Picture next;
    if (c.pixel >= 0) next.pixels[c.pixel] = 9;
    if (c.colour >= 0) next.dac[3 * c.colour + 1] = 40;
    const RowSpan span =
        ChangedRows(next.frame(), shown.pixels.data(), shown.dac.data(), shown.rows());
    EXPECT_EQ(span.empty(), c.last < c.first);
    if (!span.empty()) {
      EXPECT_EQ(span.first, c.first);
      EXPECT_EQ(span.last, c.last);
    }
  }
}

TEST(DrawScaledRowsTest, DrawsOnlyTheOutputRowsOfTheChangedBand) {
  const Picture picture;
  std::array<uint32_t, 256> colours{};
  colours[1] = 0xFF000011u;
  colours[5] = 0xFF000055u;
  const AxisMap xs = MapAxis(8, 16, Scaling::kSharp), ys = MapAxis(10, 20, Scaling::kSharp);
  const RowSpan rows = OutputRows(ys, {3, 3});
  EXPECT_EQ(rows.first, 6);
  EXPECT_EQ(rows.last, 7);
  std::vector<uint32_t> out(16 * 20, 0xDEADBEEFu);
  DrawScaledRows(picture.pixels.data(), 8, colours, xs, ys, rows,
                 reinterpret_cast<uint8_t*>(out.data()), 16 * 4);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 16; ++x) {
      EXPECT_EQ(out[y * 16 + x], y == 6 || y == 7 ? 0xFF000055u : 0xDEADBEEFu) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace host
