// Modes, pages, the clip rule, the DAC and the "picture changed" flag.
#include "platform/kit/video.h"

#include <functional>

#include "kit_fixture.h"
#include "platform/kit/frame_rgb.h"

namespace kit_test {
namespace {

using VideoTest = KitTest;

TEST_F(VideoTest, ClipRectangleRule) {
  struct Case {
    int w, x1, y1, x2, y2;
    bool taken;
  };
  const Case cases[] = {
      {640, 0, 0, 639, 479, true}, {640, 10, 20, 10, 20, true},  {640, 0, 0, 639, 900, true},
      {640, -1, 0, 10, 10, false}, {640, 0, -1, 10, 10, false},  {640, 11, 0, 10, 10, false},
      {640, 0, 11, 10, 10, false}, {640, 0, 0, 640, 479, false}, {320, 0, 0, 639, 479, false},
      {320, 0, 0, 319, 479, true}, {320, 0, 0, 319, 199, true},
  };
  for (const auto& c : cases) {
    if (c.w == 320)
      kit_.SetMode320x200();
    else
      kit_.SetMode640x480();
    kit_.SetClipRect(5, 6, 7, 8);  // the old clip that a refusal keeps
    kit_.SetClipRect(c.x1, c.y1, c.x2, c.y2);
    kit_.FillRect(1, 9, -5000, -5000, 5000, 5000);
    const int x1 = c.taken ? c.x1 : 5, y1 = c.taken ? c.y1 : 6, x2 = c.taken ? c.x2 : 7;
    const int y2 = c.taken ? std::min(c.y2, kit_.height() - 1) : 8;
    EXPECT_EQ(kit_.Pixel(0, x1, y1), 9) << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2;
    EXPECT_EQ(kit_.Pixel(0, x2, y2), 9);
    EXPECT_EQ(NonZeroOutside(0, x1, y1, x2, y2), 0);
  }
}

TEST_F(VideoTest, NothingIsDrawnOutsideTheClipWhateverTheArguments) {
  kit_.SetClipRect(200, 100, 299, 199);
  const uint32_t addr = 0x20000;
  auto block = Block(addr, 50, 50, std::vector<uint8_t>(2500, 7));
  const int far[] = {-32768, -5000, -1, 0, 150, 250, 639, 640, 5000, 32767, 1 << 30, -(1 << 30)};
  for (int a : far)
    for (int b : far) {
      kit_.FillRect(1, 3, a, b, b, a);
      kit_.DrawLine(1, 4, a, b, 250 - a, 150 - b);
      kit_.DrawLine(1, 4, a, b, b, a);
      kit_.DrawText(1, 5, 6, "Abc", a, b);
      kit_.PutImage(1, a, b, block);
      kit_.PutSprite(1, 60, b, a, block);
    }
  EXPECT_EQ(NonZeroOutside(0, 200, 100, 299, 199), 0);
  EXPECT_EQ(NonZeroOutside(1, 0, 0, -1, -1), 0);
}

TEST_F(VideoTest, ModeSwitchResetsClipPagesAndDac) {
  kit_.SetDrawPage(1);
  kit_.ShowPage(0, 0, 1);
  kit_.SetClipRect(10, 10, 20, 20);
  const std::array<uint8_t, 768> grey = [] {
    std::array<uint8_t, 768> p;
    p.fill(33);
    return p;
  }();
  kit_.SetPaletteRange(grey.data(), 0, 255);
  kit_.FillRect(1, 9, 0, 0, 639, 479);
  kit_.SetMode640x480();
  EXPECT_EQ(kit_.draw_page(), 0);
  EXPECT_EQ(kit_.shown_page(), 0);
  EXPECT_EQ(kit_.Pixel(1, 15, 15), 0);  // video memory cleared
  kit_.FillRect(1, 2, 0, 0, 639, 479);
  EXPECT_EQ(kit_.Pixel(0, 639, 479), 2);
  // The VGA default colours: EGA colours, greys, the hue ramps, black at the end.
  const auto& d = kit_.dac();
  auto rgb = [&](int c) { return std::array<int, 3>{d[3 * c], d[3 * c + 1], d[3 * c + 2]}; };
  EXPECT_EQ(rgb(0), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(rgb(1), (std::array<int, 3>{0, 0, 42}));
  EXPECT_EQ(rgb(6), (std::array<int, 3>{42, 21, 0}));
  EXPECT_EQ(rgb(15), (std::array<int, 3>{63, 63, 63}));
  EXPECT_EQ(rgb(23), (std::array<int, 3>{24, 24, 24}));
  EXPECT_EQ(rgb(32), (std::array<int, 3>{0, 0, 63}));
  EXPECT_EQ(rgb(40), (std::array<int, 3>{63, 0, 0}));
  EXPECT_EQ(rgb(56), (std::array<int, 3>{31, 31, 63}));
  EXPECT_EQ(rgb(80), (std::array<int, 3>{45, 45, 63}));
  EXPECT_EQ(rgb(104), (std::array<int, 3>{0, 0, 28}));
  EXPECT_EQ(rgb(176), (std::array<int, 3>{0, 0, 16}));
  EXPECT_EQ(rgb(247), (std::array<int, 3>{11, 12, 16}));
  EXPECT_EQ(rgb(248), (std::array<int, 3>{0, 0, 0}));
}

// A page nothing was written on since it was cleared is not cleared again; every way
// of writing a page must therefore count, or a mode switch would leave old pixels.
TEST(VideoPages, AModeSwitchClearsAPageHoweverItWasWritten) {
  struct Case {
    const char* how;
    int page;
    std::function<void(kit::Video&)> write;
  };
  const Case cases[] = {
      {"drawn on page 0", 0, [](kit::Video& v) { v.DrawRow(479)[639] = 7; }},
      {"drawn on page 1", 1,
       [](kit::Video& v) {
         v.SetDrawPage(1);
         v.DrawRow(479)[639] = 7;
       }},
      {"console text on the shown page 1", 1,
       [](kit::Video& v) {
         v.ShowPage(1);
         v.ShownPageForWriting()[479 * kit::kPageWidth + 639] = 7;
       }},
  };
  for (const auto& c : cases) {
    kit::Video video;
    video.SetMode(640, 480);
    c.write(video);
    ASSERT_EQ(video.PageData(c.page)[479 * kit::kPageWidth + 639], 7) << c.how;
    video.SetMode(320, 200);
    video.SetMode(640, 480);
    EXPECT_EQ(video.PageData(c.page)[479 * kit::kPageWidth + 639], 0) << c.how;
  }
}

TEST_F(VideoTest, OnePageIn320x200) {
  kit_.SetMode320x200();
  kit_.SetDrawPage(1);
  kit_.ShowPage(0, 0, 1);
  EXPECT_EQ(kit_.draw_page(), 0);
  EXPECT_EQ(kit_.shown_page(), 0);
  const host::Frame f = kit_.ShownFrame();
  EXPECT_EQ(f.width, 320);
  EXPECT_EQ(f.height, 200);
}

TEST_F(VideoTest, PictureChangedFlag) {
  kit_.TakeChanged();
  EXPECT_FALSE(kit_.TakeChanged());
  // Drawing on the hidden page leaves the picture as it is.
  kit_.SetDrawPage(1);
  kit_.FillRect(1, 3, 0, 0, 9, 9);
  EXPECT_FALSE(kit_.TakeChanged());
  // Showing it, and showing it again.
  kit_.ShowPage(0, 0, 1);
  EXPECT_TRUE(kit_.TakeChanged());
  kit_.ShowPage(0, 0, 1);
  EXPECT_FALSE(kit_.TakeChanged());
  // Drawing on the shown page; a drawing wholly outside the clip changes nothing.
  kit_.FillRect(1, 3, 0, 0, 9, 9);
  EXPECT_TRUE(kit_.TakeChanged());
  kit_.FillRect(1, 3, 700, 0, 709, 9);
  EXPECT_FALSE(kit_.TakeChanged());
  const uint8_t pal[768] = {};
  kit_.SetPaletteRange(pal, 5, 5);
  EXPECT_TRUE(kit_.TakeChanged());
  kit_.SetMode320x200();
  EXPECT_TRUE(kit_.TakeChanged());
  kit_.SetDrawPage(1);  // one page: every drawing is seen
  kit_.DrawLine(1, 3, 0, 0, 5, 5);
  EXPECT_TRUE(kit_.TakeChanged());
  EXPECT_EQ(kit_.ShownFrame().pixels[0], 3);
}

TEST_F(VideoTest, PaletteRangeSetsOnlyItsColours) {
  std::array<uint8_t, 768> p{};
  for (int i = 0; i < 768; ++i) p[i] = static_cast<uint8_t>(i % 64);
  const auto before = kit_.dac();
  kit_.SetPaletteRange(p.data(), 10, 12);
  for (int c = 0; c < 256; ++c)
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(kit_.dac()[3 * c + i], c >= 10 && c <= 12 ? p[3 * c + i] : before[3 * c + i]) << c;
  kit_.SetPaletteRange(p.data(), 250, 300);  // cut at colour 255
  EXPECT_EQ(kit_.dac()[765], p[765]);
}

TEST_F(VideoTest, FrameToRgbExpandsSixBitLevels) {
  std::array<uint8_t, 768> p{};
  p[3 * 7] = 63, p[3 * 7 + 1] = 32, p[3 * 7 + 2] = 1;
  kit_.SetPaletteRange(p.data(), 0, 255);
  kit_.FillRect(1, 7, 639, 479, 639, 479);
  const host::Frame f = kit_.ShownFrame();
  std::vector<uint32_t> rgb(static_cast<size_t>(f.width) * f.height);
  kit::FrameToRgb(f, rgb.data());
  EXPECT_EQ(rgb.back(), 0xFFFF8204u);
  EXPECT_EQ(rgb.front(), 0xFF000000u);
}

}  // namespace
}  // namespace kit_test
