// Untrusted input: mangled PCX files and image blocks with headers that lie. Nothing
// may be drawn outside the clip or written past a target's limit.
#include <random>

#include "kit_fixture.h"

namespace kit_test {
namespace {

using RobustnessTest = KitTest;

TEST_F(RobustnessTest, MangledPcxFilesStayInsideTheClip) {
  std::mt19937 rng(1234);
  kit_.SetClipRect(50, 40, 589, 439);
  for (int n = 0; n < 300; ++n) {
    std::vector<uint8_t> f(128 + rng() % 3000);
    for (auto& b : f) b = static_cast<uint8_t>(rng());
    f[0] = 0x0A, f[1] = 5, f[2] = 1;
    // Sizes from tiny to far larger than the screen, sometimes backwards.
    for (int at : {4, 6, 8, 10, 66}) {
      const int v = static_cast<int>(rng() % 4 == 0 ? rng() % 65536 : rng() % 800);
      f[at] = static_cast<uint8_t>(v), f[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    WriteFile("dane/m.pcx", f);
    const int x = static_cast<int>(rng() % 2000) - 1000, y = static_cast<int>(rng() % 2000) - 1000;
    kit_.ShowPcx(1, x, y, "dane/m.pcx");
  }
  EXPECT_EQ(NonZeroOutside(0, 50, 40, 589, 439), 0);
}

TEST_F(RobustnessTest, LyingBlockHeadersNeverReachPastTheirLimits) {
  std::mt19937 rng(99);
  constexpr uint32_t kSource = 0x30000, kTarget = 0x50000;
  kit_.SetClipRect(10, 10, 300, 200);
  for (int n = 0; n < 300; ++n) {
    uint8_t* m = memory_.data();
    for (uint32_t i = 0; i < 5000; ++i) m[kSource + i] = static_cast<uint8_t>(rng());
    const uint32_t source_limit = rng() % 5000, target_limit = rng() % 7000;
    const kit::ImageRef source{kSource, source_limit}, target{kTarget, target_limit};
    // Guard bytes right past the target's room.
    for (uint32_t i = 0; i < 64; ++i) m[kTarget + target_limit + i] = 0xA5;
    const int x = static_cast<int>(rng() % 1000) - 500, y = static_cast<int>(rng() % 1000) - 500;
    kit_.PutSprite(1, 60, x, y, source);
    kit_.PutImage(1, y, x, source);
    kit_.RotateImage(static_cast<int>(rng() % 720) - 360, 60, source, target);
    kit_.ResizeImage(static_cast<int>(rng() % 300) - 20, static_cast<int>(rng() % 300) - 20, source,
                     target);
    kit_.PutSprite(1, 60, x, y, target);
    for (uint32_t i = 0; i < 64; ++i) ASSERT_EQ(m[kTarget + target_limit + i], 0xA5) << n;
  }
  EXPECT_EQ(NonZeroOutside(0, 10, 10, 300, 200), 0);
}

// The kit's arguments are 16-bit integers: a larger one acts as the nearest 16-bit
// value, not as itself (a line's slope, a rotation's angle).
TEST_F(RobustnessTest, ArgumentsBeyondSixteenBitsSaturate) {
  kit_.DrawLine(1, 7, 0, 0, 100000, 480);
  const uint64_t wide = PageHash(kit_, 0);
  EXPECT_GT(NonZeroOutside(0, 0, 0, -1, -1), 0);
  kit_.FillRect(1, 0, 0, 0, 639, 479);
  kit_.DrawLine(1, 7, 0, 0, 32767, 480);
  EXPECT_EQ(wide, PageHash(kit_, 0));

  std::vector<uint8_t> pixels(20 * 10);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(61 + i % 20);
  const auto source = Block(0x30000, 20, 10, pixels);
  kit_.RotateImage(100000, 60, source, {0x31000, 2000});
  const auto beyond = ReadBlock(0x31000);
  kit_.RotateImage(32767, 60, source, {0x32000, 2000});
  const auto saturated = ReadBlock(0x32000);
  EXPECT_EQ(beyond.w, saturated.w);
  EXPECT_EQ(beyond.pixels, saturated.pixels);
}

}  // namespace
}  // namespace kit_test
