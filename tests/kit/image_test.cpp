// Image blocks: drawing with and without the transparent colour, the ImageRef limits,
// and the sizes of scaled and rotated copies.
#include <numeric>

#include "kit_fixture.h"
#include "platform/kit/image_blocks.h"

namespace kit_test {
namespace {

using ImageTest = KitTest;

constexpr uint32_t kSource = 0x30000;
constexpr uint32_t kTarget = 0x40000;

std::vector<uint8_t> Counting(int n, int start = 1) {
  std::vector<uint8_t> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((start + i) % 256);
  return v;
}

TEST_F(ImageTest, SpriteSkipsTheTransparentColourAndImageDoesNot) {
  kit_.FillRect(1, 5, 0, 0, 20, 20);
  // 3 x 2: the middle column is colour 60.
  const auto b = Block(kSource, 3, 2, {1, 60, 2, 3, 60, 4});
  kit_.PutSprite(1, 60, 10, 10, b);
  const uint8_t sprite[2][3] = {{1, 5, 2}, {3, 5, 4}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(kit_.Pixel(0, 10 + x, 10 + y), sprite[y][x]);
  kit_.PutImage(1, 10, 10, b);
  EXPECT_EQ(kit_.Pixel(0, 11, 11), 60);
  EXPECT_EQ(kit_.Pixel(0, 13, 10), 5);  // nothing beyond the block
}

TEST_F(ImageTest, BlockIsDrawnOnlyAsFarAsItsLimit) {
  // A header claiming 4 x 4, but only 6 pixel bytes readable.
  const auto b = Block(kSource, 4, 4, Counting(16), 4 + 6);
  kit_.PutImage(1, 0, 0, b);
  EXPECT_EQ(kit_.Pixel(0, 3, 0), 4);
  EXPECT_EQ(kit_.Pixel(0, 1, 1), 6);
  EXPECT_EQ(kit_.Pixel(0, 2, 1), 0);
  EXPECT_EQ(NonZeroOutside(0, 0, 0, 3, 1), 0);
  // A limit that does not even hold the header draws nothing.
  kit_.PutImage(1, 100, 100, {kSource, 3});
  EXPECT_EQ(NonZeroOutside(0, 0, 0, 3, 1), 0);
  // A block at the very end of memory is read up to the end only.
  const uint32_t end = dos::kMemoryBytes - 6;
  Block(end, 8, 8, {9, 9});
  kit_.PutImage(1, 200, 200, {end, 1000});
  EXPECT_EQ(kit_.Pixel(0, 201, 200), 9);
  EXPECT_EQ(kit_.Pixel(0, 202, 200), 0);
}

TEST_F(ImageTest, ResizeIsNearestNeighbour) {
  Block(kSource, 2, 2, {1, 2, 3, 4});
  kit_.ResizeImage(4, 3, {kSource, 8}, {kTarget, 100});
  const auto r = ReadBlock(kTarget);
  EXPECT_EQ(r.w, 4);
  EXPECT_EQ(r.h, 3);
  // Each target pixel's centre falls on the source: the middle row's centre lies at
  // source row 1.0, the top of the second row.
  EXPECT_EQ(r.pixels, (std::vector<uint8_t>{1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
  // Shrinking 6 x 1 to 3 x 1: centres at source columns 1, 3 and 5.
  Block(kSource, 6, 1, {1, 2, 3, 4, 5, 6});
  kit_.ResizeImage(3, 1, {kSource, 10}, {kTarget, 100});
  EXPECT_EQ(ReadBlock(kTarget).pixels, (std::vector<uint8_t>{2, 4, 6}));
}

TEST_F(ImageTest, ResizeGivesTheEmptyHeaderWhenItCannot) {
  Block(kSource, 10, 10, Counting(100));
  struct Case {
    int w, h;
    uint32_t target_limit;
  };
  const Case cases[] = {{0, 5, 1000}, {5, 0, 1000}, {-3, 5, 1000}, {5, -35, 1000}, {30, 30, 903}};
  for (const auto& c : cases) {
    memory_.data()[kTarget + 4] = 77;    // the byte the 1 x 1 block shows
    memory_.data()[kTarget + 903] = 88;  // past a too-small target: never written
    kit_.ResizeImage(c.w, c.h, {kSource, 104}, {kTarget, c.target_limit});
    const auto r = ReadBlock(kTarget);
    EXPECT_EQ(r.w, 1) << c.w << "x" << c.h;
    EXPECT_EQ(r.h, 1);
    EXPECT_EQ(r.pixels[0], 77);
    EXPECT_EQ(memory_.data()[kTarget + 903], 88);
  }
  // Exactly fitting is written.
  kit_.ResizeImage(30, 30, {kSource, 104}, {kTarget, 904});
  EXPECT_EQ(ReadBlock(kTarget).w, 30);
}

TEST_F(ImageTest, RotateQuarterTurnsAreExactAndClockwise) {
  // 3 x 2:  1 2 3
  //         4 5 6
  Block(kSource, 3, 2, {1, 2, 3, 4, 5, 6});
  struct Case {
    int degrees;
    int w, h;
    std::vector<uint8_t> pixels;
  };
  const Case cases[] = {{0, 3, 2, {1, 2, 3, 4, 5, 6}},   {90, 2, 3, {4, 1, 5, 2, 6, 3}},
                        {180, 3, 2, {6, 5, 4, 3, 2, 1}}, {270, 2, 3, {3, 6, 2, 5, 1, 4}},
                        {-90, 2, 3, {3, 6, 2, 5, 1, 4}}, {360, 3, 2, {1, 2, 3, 4, 5, 6}},
                        {450, 2, 3, {4, 1, 5, 2, 6, 3}}};
  for (const auto& c : cases) {
    kit_.RotateImage(c.degrees, 60, {kSource, 10}, {kTarget, 100});
    const auto r = ReadBlock(kTarget);
    EXPECT_EQ(r.w, c.w) << c.degrees;
    EXPECT_EQ(r.h, c.h) << c.degrees;
    EXPECT_EQ(r.pixels, c.pixels) << c.degrees;
  }
}

TEST_F(ImageTest, RotateEnclosesThePictureAndFillsTheCorners) {
  // The cockroach's size: 56 x 40 at 40 degrees.
  Block(kSource, 56, 40, std::vector<uint8_t>(56 * 40, 9));
  kit_.RotateImage(40, 60, {kSource, 4 + 56 * 40}, {kTarget, 6000});
  const auto r = ReadBlock(kTarget);
  int w = 0, h = 0;
  kit::RotatedSize(56, 40, 40, w, h);
  EXPECT_EQ(w, 69);  // ceil(56 cos 40 + 40 sin 40) = ceil(68.61)
  EXPECT_EQ(h, 67);  // ceil(56 sin 40 + 40 cos 40) = ceil(66.64)
  EXPECT_EQ(r.w, w);
  EXPECT_EQ(r.h, h);
  EXPECT_EQ(r.pixels.front(), 60);
  EXPECT_EQ(r.pixels.back(), 60);
  EXPECT_EQ(r.pixels[static_cast<size_t>(h / 2) * w + w / 2], 9);
  // Every source pixel's area survives: about 56 * 40 pixels are not fill.
  const auto covered = std::count(r.pixels.begin(), r.pixels.end(), 9);
  EXPECT_NEAR(static_cast<double>(covered), 56.0 * 40.0, 56.0 * 40.0 * 0.05);
}

TEST_F(ImageTest, RotateGivesTheEmptyHeaderWhenTooLarge) {
  // 181 x 181 = 32761 pixels is allowed, 182 x 181 = 32942 is over 32763.
  Block(kSource, 181, 181, std::vector<uint8_t>(181 * 181, 3));
  kit_.RotateImage(0, 60, {kSource, 4 + 181 * 181}, {kTarget, 40000});
  EXPECT_EQ(ReadBlock(kTarget).w, 181);
  Block(kSource, 182, 181, std::vector<uint8_t>(182 * 181, 3));
  memory_.data()[kTarget + 4] = 42;
  kit_.RotateImage(0, 60, {kSource, 4 + 182 * 181}, {kTarget, 40000});
  auto r = ReadBlock(kTarget);
  EXPECT_EQ(r.w, 1);
  EXPECT_EQ(r.h, 1);
  EXPECT_EQ(r.pixels[0], 42);
  // A copy that fits 32763 but not the target's room: nothing past the room.
  Block(kSource, 100, 100, std::vector<uint8_t>(100 * 100, 3));
  memory_.data()[kTarget + 6000] = 55;
  kit_.RotateImage(45, 60, {kSource, 10004}, {kTarget, 6000});
  r = ReadBlock(kTarget);
  EXPECT_EQ(r.w, 1);
  EXPECT_EQ(memory_.data()[kTarget + 6000], 55);
}

TEST_F(ImageTest, SquashAnimationFitsItsScratchAreas) {
  // Every angle the cockroach spins through, then scaled as it shrinks.
  Block(kSource, 56, 40, Counting(56 * 40));
  for (int angle = 40, dead = 1; dead < 20; ++dead, angle = angle == 360 ? 40 : angle + 40) {
    kit_.RotateImage(angle, 60, {kSource, 2300}, {kTarget, 6000});
    const auto rotated = ReadBlock(kTarget);
    EXPECT_GT(rotated.w, 1) << angle;
    kit_.ResizeImage(60 - 2 * dead, 40 - 2 * dead, {kTarget, 6000}, {kTarget + 6000, 6002});
    const auto small = ReadBlock(kTarget + 6000);
    EXPECT_EQ(small.w, 60 - 2 * dead);
    EXPECT_EQ(small.h, 40 - 2 * dead);
  }
}

}  // namespace
}  // namespace kit_test
