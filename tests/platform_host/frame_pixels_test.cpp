#include "platform/host/frame_pixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

TEST(ExpandDacLevel, SixBitLevelsSpanTheWholeEightBitRange) {
  const struct {
    uint8_t in, out;
  } cases[] = {{0, 0}, {1, 4}, {31, 125}, {32, 129}, {62, 250}, {63, 255}};
  for (const auto& c : cases) EXPECT_EQ(ExpandDacLevel(c.in), c.out) << int(c.in);
}

TEST(ConvertFrame, LooksUpEachIndexInTheDacAndKeepsBothPitches) {
  std::vector<uint8_t> dac(768, 0);
  dac[5 * 3 + 0] = 63;  // colour 5: red
  dac[9 * 3 + 1] = 32;  // colour 9: half green
  dac[9 * 3 + 2] = 63;  //           and blue
  // 3x2 picture in rows of 4 bytes; the byte past each row must not be read as a pixel.
  const uint8_t pixels[] = {5, 9, 0, 9, 9, 5, 0, 5};
  const Frame frame{pixels, 3, 2, 4, dac.data()};
  std::vector<uint32_t> out(2 * 5, 0x12345678u);  // rows of 5 pixels
  ConvertFrame(frame, out.data(), 5 * 4);
  const uint32_t red = 0xFFFF0000u, teal = 0xFF0081FFu, black = 0xFF000000u,
                 untouched = 0x12345678u;
  EXPECT_EQ(out, (std::vector<uint32_t>{red, teal, black, untouched, untouched,  //
                                        teal, red, black, untouched, untouched}));
}

TEST(ConvertRows, WritesOnlyItsRowsFromWhereItIsPointed) {
  std::vector<uint8_t> dac(768, 0);
  dac[1 * 3 + 2] = 63;                          // colour 1: blue
  const uint8_t pixels[] = {0, 0, 1, 1, 0, 1};  // 2x3
  const Frame frame{pixels, 2, 3, 2, dac.data()};
  std::vector<uint32_t> out(2, 0x12345678u);
  ConvertRows(frame, 1, 1, out.data(), 2 * 4);
  EXPECT_EQ(out, (std::vector<uint32_t>{0xFF0000FFu, 0xFF0000FFu}));
}

}  // namespace
}  // namespace host
