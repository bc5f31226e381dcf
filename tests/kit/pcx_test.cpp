// The PCX decoder on small pictures built here: the format's corners and the
// untrusted-file cases.
#include "platform/kit/pcx.h"

#include <functional>
#include <random>

#include "kit_fixture.h"

namespace kit_test {
namespace {

struct PcxLayout {
  int xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  int bytes_per_line = 0;
  uint8_t marker = 0x0A, version = 5, encoding = 1;
};

std::vector<uint8_t> Pcx(const PcxLayout& s, const std::vector<uint8_t>& body) {
  std::vector<uint8_t> f(128, 0);
  f[0] = s.marker, f[1] = s.version, f[2] = s.encoding, f[3] = 8;
  auto word = [&](size_t at, int v) {
    f[at] = static_cast<uint8_t>(v & 0xFF);
    f[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
  };
  word(4, s.xmin), word(6, s.ymin), word(8, s.xmax), word(10, s.ymax);
  f[65] = 1;
  word(66, s.bytes_per_line);
  f.resize(128 + body.size());
  std::copy(body.begin(), body.end(), f.begin() + 128);
  return f;
}

// Run-length encodes one row as an encoder would (runs of up to 63).
void Encode(std::vector<uint8_t>& out, const std::vector<uint8_t>& row) {
  for (size_t i = 0; i < row.size();) {
    size_t n = 1;
    while (i + n < row.size() && row[i + n] == row[i] && n < 63) ++n;
    if (n > 1 || row[i] >= 0xC0) out.push_back(static_cast<uint8_t>(0xC0 | n));
    out.push_back(row[i]);
    i += n;
  }
}

using PcxTest = KitTest;

TEST_F(PcxTest, DecodesRowsAndSkipsPadding) {
  // 3 pixels wide, 4 bytes per line: the padding byte 9 is never drawn; a literal
  // and a run of a value at or above C0h.
  std::vector<uint8_t> body = {1, 2, 3, 9, 0xC2, 0xC5, 6, 9};
  WriteFile("dane/a.pcx", Pcx({0, 0, 2, 1, 4}, body));
  EXPECT_EQ(kit_.ShowPcx(1, 10, 20, "dane/a.pcx"), 0);
  const uint8_t want[2][4] = {{1, 2, 3, 0}, {0xC5, 0xC5, 6, 0}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(kit_.Pixel(0, 10 + x, 20 + y), want[y][x]) << x << "," << y;
  EXPECT_EQ(NonZeroOutside(0, 10, 20, 12, 21), 0);
}

TEST_F(PcxTest, RunIsCutAtTheRowEnd) {
  // A run of 6 in a row of 4: the two extra bytes are dropped, row 1 starts afresh.
  std::vector<uint8_t> body = {0xC6, 7, 1, 2, 3, 4};
  WriteFile("dane/run.pcx", Pcx({0, 0, 3, 1, 4}, body));
  EXPECT_EQ(kit_.ShowPcx(1, 0, 0, "dane/run.pcx"), 0);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(kit_.Pixel(0, x, 0), 7);
    EXPECT_EQ(kit_.Pixel(0, x, 1), x + 1);
  }
}

TEST_F(PcxTest, TruncatedBodyDrawsTheRowsItHas) {
  // Three rows declared, one and a half present.
  std::vector<uint8_t> body = {5, 5, 5, 5, 6, 6};
  WriteFile("dane/short.pcx", Pcx({0, 0, 3, 2, 4}, body));
  EXPECT_EQ(kit_.ShowPcx(1, 0, 0, "dane/short.pcx"), 0);
  EXPECT_EQ(kit_.Pixel(0, 3, 0), 5);
  EXPECT_EQ(kit_.Pixel(0, 0, 1), 0);
  EXPECT_EQ(NonZeroOutside(0, 0, 0, 3, 0), 0);
  // A run whose value byte is missing ends the body too.
  WriteFile("dane/cut.pcx", Pcx({0, 0, 1, 1, 2}, {3, 3, 0xC2}));
  EXPECT_EQ(kit_.ShowPcx(1, 100, 100, "dane/cut.pcx"), 0);
  EXPECT_EQ(kit_.Pixel(0, 100, 100), 3);
  EXPECT_EQ(kit_.Pixel(0, 100, 101), 0);
}

TEST_F(PcxTest, RefusedFilesDrawNothing) {
  const std::vector<uint8_t> body(64, 8);
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  PcxLayout ok{0, 0, 3, 3, 4};
  PcxLayout bad_marker = ok, bad_version = ok, bad_encoding = ok, narrow_line = ok, x_back = ok,
            y_back = ok;
  bad_marker.marker = 0x0B;
  bad_version.version = 3;
  bad_encoding.encoding = 0;
  narrow_line.bytes_per_line = 3;
  x_back.xmin = 5;
  y_back.ymin = 9;
  std::vector<uint8_t> too_short = Pcx(ok, {});
  too_short.resize(100);
  const Case cases[] = {
      {"marker", Pcx(bad_marker, body)},     {"version", Pcx(bad_version, body)},
      {"encoding", Pcx(bad_encoding, body)}, {"bytes per line", Pcx(narrow_line, body)},
      {"xmax < xmin", Pcx(x_back, body)},    {"ymax < ymin", Pcx(y_back, body)},
      {"shorter than a header", too_short},  {"empty", {}}};
  for (const auto& c : cases) {
    WriteFile("dane/bad.pcx", c.file);
    EXPECT_NE(kit_.ShowPcx(1, 0, 0, "dane/bad.pcx"), 0) << c.what;
    EXPECT_EQ(NonZeroOutside(0, 0, 0, -1, -1), 0) << c.what;
  }
  EXPECT_NE(kit_.ShowPcx(1, 0, 0, "dane/missing.pcx"), 0);
  // The same picture with a good header is drawn.
  WriteFile("dane/good.pcx", Pcx(ok, body));
  EXPECT_EQ(kit_.ShowPcx(1, 0, 0, "dane/good.pcx"), 0);
  EXPECT_EQ(kit_.Pixel(0, 3, 3), 8);
}

// A picture whose pixel (x, y) is (x + 3 y) mod 251 + 1, so a row that wrapped
// or shifted shows.
std::vector<uint8_t> PatternPcx(int w, int h) {
  std::vector<uint8_t> body;
  std::vector<uint8_t> row(static_cast<size_t>(w));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) row[x] = static_cast<uint8_t>((x + 3 * y) % 251 + 1);
    Encode(body, row);
  }
  return Pcx({0, 0, w - 1, h - 1, w}, body);
}
uint8_t PatternAt(int x, int y) { return static_cast<uint8_t>((x + 3 * y) % 251 + 1); }

TEST_F(PcxTest, PictureLargerThanTheScreenIsClipped) {
  WriteFile("dane/big.pcx", PatternPcx(700, 520));
  EXPECT_EQ(kit_.ShowPcx(1, 0, 0, "dane/big.pcx"), 0);
  for (auto [x, y] : {std::pair{0, 0}, {639, 0}, {0, 1}, {639, 479}, {320, 240}})
    EXPECT_EQ(kit_.Pixel(0, x, y), PatternAt(x, y)) << x << "," << y;
}

TEST_F(PcxTest, PicturePartlyOffTheScreenAndInsideTheClip) {
  WriteFile("dane/p.pcx", PatternPcx(40, 30));
  EXPECT_EQ(kit_.ShowPcx(1, -10, -5, "dane/p.pcx"), 0);
  EXPECT_EQ(kit_.Pixel(0, 0, 0), PatternAt(10, 5));
  EXPECT_EQ(kit_.Pixel(0, 29, 24), PatternAt(39, 29));
  EXPECT_EQ(NonZeroOutside(0, 0, 0, 29, 24), 0);

  kit_.SetMode640x480();
  kit_.SetClipRect(100, 100, 119, 109);
  EXPECT_EQ(kit_.ShowPcx(1, 95, 90, "dane/p.pcx"), 0);
  EXPECT_EQ(kit_.Pixel(0, 100, 100), PatternAt(5, 10));
  EXPECT_EQ(kit_.Pixel(0, 119, 109), PatternAt(24, 19));
  EXPECT_EQ(NonZeroOutside(0, 100, 100, 119, 109), 0);

  kit_.SetMode640x480();
  for (auto [x, y] : {std::pair{32000, 0}, {-32000, 0}, {0, 32000}, {0, -32000}, {639, 479}}) {
    EXPECT_EQ(kit_.ShowPcx(1, x, y, "dane/p.pcx"), 0);
  }
  EXPECT_EQ(kit_.Pixel(0, 639, 479), PatternAt(0, 0));
  EXPECT_EQ(NonZeroOutside(0, 639, 479, 639, 479), 0);
}

TEST_F(PcxTest, ShownOnlyInItsTopLeftIn320x200) {
  WriteFile("dane/big.pcx", PatternPcx(640, 480));
  kit_.SetMode320x200();
  EXPECT_EQ(kit_.ShowPcx(1, 0, 0, "dane/big.pcx"), 0);
  EXPECT_EQ(kit_.Pixel(0, 319, 199), PatternAt(319, 199));
  EXPECT_EQ(NonZeroOutside(0, 0, 0, 319, 199), 0);
}

// The decoder takes literals eight at a time; it must give exactly what reading one
// byte at a time gives, wherever a run mark, a row end or the body's end falls.
TEST(PcxDecodeTest, BodiesOfMixedRunsDecodeAsByteByByte) {
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    const int w = 1 + static_cast<int>(random() % 70);
    const int bpl = w + static_cast<int>(random() % 3);
    const int h = 1 + static_cast<int>(random() % 6);
    std::vector<uint8_t> body;
    while (body.size() < static_cast<size_t>(bpl * h + 8)) {
      const uint32_t r = random() % 16;
      if (r == 0) {
        body.push_back(static_cast<uint8_t>(0xC0 | random() % 64));  // a run, 0 to 63 long
        body.push_back(static_cast<uint8_t>(random()));
      } else {
        body.push_back(static_cast<uint8_t>(random() % 0xC0));  // a literal
      }
    }
    body.resize(random() % (body.size() + 1));  // often ends inside a row
    // What a byte-at-a-time decoder draws: the complete rows only.
    std::vector<std::vector<uint8_t>> rows;
    size_t at = 0;
    for (int r = 0; r < h; ++r) {
      std::vector<uint8_t> row;
      while (row.size() < static_cast<size_t>(bpl) && at < body.size()) {
        const uint8_t b = body[at++];
        if (b < 0xC0) {
          row.push_back(b);
          continue;
        }
        if (at == body.size()) break;
        const uint8_t value = body[at++];
        for (int k = 0; k < (b & 0x3F) && row.size() < static_cast<size_t>(bpl); ++k)
          row.push_back(value);
      }
      if (row.size() < static_cast<size_t>(bpl)) break;
      rows.push_back(row);
    }
    kit::Video video;
    video.SetMode(640, 480);
    const auto file = Pcx({0, 0, w - 1, h - 1, bpl}, body);
    ASSERT_TRUE(kit::DrawPcx(video, file, 3, 2));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int want = y < static_cast<int>(rows.size()) ? rows[y][x] : 0;
        ASSERT_EQ(video.PageData(0)[(2 + y) * kit::kPageWidth + 3 + x], want)
            << "round " << round << " at " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace kit_test
