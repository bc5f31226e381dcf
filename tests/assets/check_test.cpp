#include "core/check.h"

#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/text.h"

namespace assets {
namespace {

Image Solid(int w, int h, uint8_t c) {
  return Image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h, c)};
}

Entry Picture(int x, int y, Mode mode = Mode::M640x480) {
  Entry e;
  e.name = "dane/x.pcx";
  e.kind = Kind::Pcx;
  e.mode = mode;
  e.x = x;
  e.y = y;
  return e;
}

// A menu-like picture: items in the given colours, one band each from the top.
Image Bands(const std::vector<uint8_t>& colours, int first_row) {
  Image image = Solid(40, first_row + 10 * static_cast<int>(colours.size()), 5);
  for (size_t i = 0; i < colours.size(); ++i)
    image.at(3, first_row + 10 * static_cast<int>(i)) = colours[i];
  return image;
}

TEST(CheckFile, Pictures) {
  Entry menu = Picture(0, 0);
  menu.pulsed = {255, 254, 253, 252};
  menu.pulsed_min_y = 168;
  struct Case {
    const char* what;
    Entry entry;
    Image image;
    size_t problems;
  };
  const std::vector<Case> cases = {
      {"full screen fits", Picture(0, 0), Solid(640, 480, 3), 0},
      {"too wide from its place", Picture(600, 217), Solid(41, 10, 3), 1},
      {"fits exactly to the edge", Picture(600, 217), Solid(40, 263, 3), 0},
      {"320x200 picture too high", Picture(0, 0, Mode::M320x200), Solid(320, 201, 3), 1},
      {"pulsing colour in an ordinary picture", Picture(0, 0), Solid(4, 4, 253), 1},
      {"menu in order below its row", menu, Bands({255, 254, 253, 252}, 170), 0},
      {"menu items out of order", menu, Bands({255, 253, 254, 252}, 170), 1},
      {"menu item missing", menu, Bands({255, 254, 253}, 170), 1},
      {"menu item above the row", menu, Bands({255, 254, 253, 252}, 100), 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckFile(c.entry, EncodePcx(c.image)).size(), c.problems) << c.what;
  }
}

// Text painted in a bitmap face keeps exactly its label's colours; anti-aliased or
// dithered letters (a pixel between letter and ring) are reported.
TEST(CheckFile, TextKeepsTheColoursOfItsLabel) {
  Entry sign = Picture(0, 0);
  sign.text = {{"PIEKARNIA", Face::Serif, 4, 3, 108, 62, 2}};
  Image good = Solid(140, 26, 70);
  StampText(good, sign.text);
  EXPECT_TRUE(CheckFile(sign, EncodePcx(good)).empty());
  Image soft = good;
  int touched = 0;
  for (const TextPixel& p : LabelPixels(sign.text[0])) {
    if (p.colour == 62 && touched < 3) soft.at(p.x, p.y) = 85, ++touched;  // a ring pixel blended
  }
  const std::vector<std::string> problems = CheckFile(sign, EncodePcx(soft));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("3 of its"), std::string::npos) << problems[0];
  EXPECT_EQ(CheckFile(sign, EncodePcx(Solid(140, 26, 70))).size(), 1u);  // no text at all
}

TEST(CheckFile, BrokenPcxIsReported) {
  std::vector<uint8_t> bytes = EncodePcx(Solid(10, 10, 1));
  bytes[1] = 3;
  EXPECT_EQ(CheckFile(Picture(0, 0), bytes).size(), 1u);
  bytes = EncodePcx(Solid(10, 10, 1));
  bytes.resize(130);
  EXPECT_EQ(CheckFile(Picture(0, 0), bytes).size(), 1u);
}

TEST(CheckFile, MemoryImages) {
  Entry e;
  e.name = "dane/x.ani";
  e.kind = Kind::MemoryImage;
  e.bank_room = 200;
  e.frames = {{0, 100, 0, 0, "first"}, {100, 100, 8, 8, "second"}};
  Image sprite = Solid(5, 5, 7);
  sprite.at(0, 0) = kTransparent;
  struct Case {
    const char* what;
    std::vector<FrameAt> frames;
    size_t problems;
  };
  const std::vector<Case> cases = {
      {"both fit", {{0, sprite}, {100, sprite}}, 0},
      {"first frame overruns its room", {{0, Solid(10, 10, 7)}, {100, sprite}}, 1},
      {"second frame too wide", {{0, sprite}, {100, Solid(9, 2, 7)}}, 1},
      {"second frame missing", {{0, sprite}}, 1},
      {"all transparent", {{0, Solid(3, 3, kTransparent)}, {100, sprite}}, 1},
      {"pulsing colour in a sprite", {{0, Solid(3, 3, 255)}, {100, sprite}}, 1},
      {"data beyond the bank", {{0, sprite}, {100, sprite}, {190, Solid(5, 5, 1)}}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckFile(e, EncodeMemoryImage(c.frames)).size(), c.problems) << c.what;
  }
  std::vector<uint8_t> bad = EncodeMemoryImage({{0, sprite}, {100, sprite}});
  bad[0] = 0xFE;
  EXPECT_EQ(CheckFile(e, bad).size(), 1u) << "marker";
}

std::vector<uint8_t> Wav(size_t samples, int bits = 8, int channels = 1) {
  std::vector<uint8_t> b(44 + samples, 128);
  auto put = [&](size_t at, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  std::copy_n("RIFF", 4, b.begin());
  put(4, static_cast<uint32_t>(36 + samples), 4);
  std::copy_n("WAVEfmt ", 8, b.begin() + 8);
  put(16, 16, 4);
  put(20, 1, 2);
  put(22, static_cast<uint32_t>(channels), 2);
  put(24, 11000, 4);
  put(28, 11000, 4);
  put(32, 1, 2);
  put(34, static_cast<uint32_t>(bits), 2);
  std::copy_n("data", 4, b.begin() + 36);
  put(40, static_cast<uint32_t>(samples), 4);
  return b;
}

TEST(CheckFile, Clips) {
  Entry e;
  e.name = "dane/x.wav";
  e.kind = Kind::Wav;
  EXPECT_TRUE(CheckFile(e, Wav(1000)).empty());
  EXPECT_EQ(CheckFile(e, Wav(1000, 16)).size(), 1u);
  EXPECT_EQ(CheckFile(e, Wav(1000, 8, 2)).size(), 1u);
  EXPECT_EQ(CheckFile(e, Wav(40000)).size(), 1u) << "longer than the clip buffer";
  std::vector<uint8_t> cut = Wav(1000);
  cut.resize(500);
  EXPECT_EQ(CheckFile(e, cut).size(), 1u);
}

}  // namespace
}  // namespace assets
