#include <gtest/gtest.h>

#include "core/assets.h"

namespace assets {
namespace {

int Word(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }

// A plain PCX decoder written from the format, independent of the generator's own.
Image DecodeForTest(const std::vector<uint8_t>& b) {
  Image image;
  image.width = Word(b, 8) - Word(b, 4) + 1;
  image.height = Word(b, 10) - Word(b, 6) + 1;
  const int bpl = Word(b, 66);
  size_t at = 128;
  for (int y = 0; y < image.height; ++y) {
    std::vector<uint8_t> line;
    while (static_cast<int>(line.size()) < bpl) {
      uint8_t v = b.at(at++);
      int n = 1;
      if ((v & 0xC0) == 0xC0) {
        n = v & 0x3F;
        EXPECT_GT(n, 0);
        v = b.at(at++);
      }
      EXPECT_LE(static_cast<int>(line.size()) + n, bpl) << "run crosses the row end";
      line.insert(line.end(), n, v);
    }
    image.pixels.insert(image.pixels.end(), line.begin(), line.begin() + image.width);
  }
  EXPECT_EQ(b.size(), at + 769) << "palette trailer follows the data";
  return image;
}

Image Pattern(int w, int h) {
  Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      // Long runs (more than 63), single bytes of C0h and above, and short runs.
      image.at(x, y) =
          x < 100 ? static_cast<uint8_t>(y) : static_cast<uint8_t>((x * 37 + y) & 0xFF);
  return image;
}

TEST(EncodePcx, RoundTripsThroughAPlainDecoder) {
  for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{300, 256}, std::pair{640, 2}}) {
    const Image image = Pattern(w, h);
    const std::vector<uint8_t> bytes = EncodePcx(image);
    const Image back = DecodeForTest(bytes);
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, h);
    EXPECT_EQ(back.pixels, image.pixels) << w << "x" << h;
  }
}

TEST(EncodePcx, HeaderAndPaletteTrailer) {
  const std::vector<uint8_t> bytes = EncodePcx(Pattern(7, 3));
  EXPECT_EQ(bytes[0], 0x0A);
  EXPECT_EQ(bytes[1], 5);
  EXPECT_EQ(bytes[2], 1);
  EXPECT_EQ(bytes[3], 8);
  EXPECT_EQ(bytes[65], 1);
  EXPECT_EQ(Word(bytes, 4), 0);
  EXPECT_EQ(Word(bytes, 6), 0);
  EXPECT_EQ(Word(bytes, 8), 6);
  EXPECT_EQ(Word(bytes, 10), 2);
  EXPECT_EQ(Word(bytes, 66), 8) << "bytes per line are even";
  const size_t trailer = bytes.size() - 769;
  EXPECT_EQ(bytes[trailer], 0x0C);
  for (int c : {0, 60, 100, 101, 160, 253}) {
    const uint32_t rgb = PaletteRgb()[c];
    EXPECT_EQ(bytes[trailer + 1 + 3 * c], rgb >> 16);
    EXPECT_EQ(bytes[trailer + 2 + 3 * c], (rgb >> 8) & 0xFF);
    EXPECT_EQ(bytes[trailer + 3 + 3 * c], rgb & 0xFF);
  }
}

TEST(PaletteRgb, GameLevelsScaledToEightBits) {
  struct Case {
    int index;
    uint32_t rgb;
  };
  auto scale = [](int r, int g, int b) {
    return static_cast<uint32_t>((r * 255 / 63) << 16 | (g * 255 / 63) << 8 | (b * 255 / 63));
  };
  for (Case c :
       {Case{0, 0}, Case{1, scale(1, 1, 1)}, Case{60, scale(60, 60, 60)},
        Case{61, scale(20, 10, 0)}, Case{63, scale(22, 11, 0)}, Case{100, scale(59, 29, 0)},
        Case{101, scale(63, 63, 0)}, Case{102, scale(63, 62, 0)}, Case{160, scale(63, 4, 0)},
        Case{161, 0}, Case{250, 0}, Case{251, scale(47, 47, 47)}, Case{255, scale(47, 47, 47)}}) {
    EXPECT_EQ(PaletteRgb()[c.index], c.rgb) << "colour " << c.index;
  }
}

TEST(EncodeMemoryImage, BlocksAtTheirOffsetsGapsZero) {
  Image a{2, 3, {1, 2, 3, 4, 5, 6}};
  Image b{1, 1, {9}};
  const std::vector<uint8_t> bytes = EncodeMemoryImage({{0, a}, {20, b}});
  ASSERT_EQ(bytes.size(), 7u + 20 + 5);
  EXPECT_EQ(bytes[0], 0xFD);
  EXPECT_EQ(Word(bytes, 1), 0);
  EXPECT_EQ(Word(bytes, 3), 0);
  EXPECT_EQ(Word(bytes, 5), 25);
  const std::vector<uint8_t> first(bytes.begin() + 7, bytes.begin() + 17);
  EXPECT_EQ(first, (std::vector<uint8_t>{1, 0, 2, 0, 1, 2, 3, 4, 5, 6}));
  for (size_t i = 17; i < 27; ++i) EXPECT_EQ(bytes[i], 0) << i;
  const std::vector<uint8_t> second(bytes.begin() + 27, bytes.end());
  EXPECT_EQ(second, (std::vector<uint8_t>{0, 0, 0, 0, 9}));
}

}  // namespace
}  // namespace assets
