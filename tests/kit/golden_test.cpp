// Whole pages drawn by a few scenes, compared with stored hashes. Run with
// PIEKARNIA_UPDATE_GOLDEN=1 to write the current hashes into golden_pages.txt, and
// with PIEKARNIA_GOLDEN_DUMP=DIR to write each page as DIR/NAME.ppm to look at.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "kit_fixture.h"
#include "platform/kit/frame_rgb.h"

#ifndef KIT_GOLDEN_FILE
#error "KIT_GOLDEN_FILE must name the golden table"
#endif

namespace kit_test {
namespace {

std::map<std::string, std::string> ReadGolden() {
  std::map<std::string, std::string> table;
  std::ifstream in(KIT_GOLDEN_FILE);
  std::string name, hash;
  while (in >> name >> hash) table[name] = hash;
  return table;
}

std::string Hex(uint64_t v) {
  std::ostringstream s;
  s << std::hex << v;
  return s.str();
}

class GoldenTest : public KitTest {
 protected:
  void Dump(const std::string& name) {
    const char* dir = std::getenv("PIEKARNIA_GOLDEN_DUMP");
    if (!dir) return;
    const host::Frame f = kit_.ShownFrame();
    std::vector<uint32_t> rgb(static_cast<size_t>(f.width) * f.height);
    kit::FrameToRgb(f, rgb.data());
    std::ofstream out(std::string(dir) + "/" + name + ".ppm", std::ios::binary);
    out << "P6\n" << f.width << ' ' << f.height << "\n255\n";
    for (uint32_t p : rgb)
      out.put(static_cast<char>(p >> 16)).put(static_cast<char>(p >> 8)).put(static_cast<char>(p));
  }

  // ctest runs the tests of this table in parallel processes: each one changes its
  // own line under a lock, and only when it changed, so no update loses another's.
  static void Update(const std::string& name, const std::string& got) {
    const int fd = ::open(KIT_GOLDEN_FILE, O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0) << KIT_GOLDEN_FILE;
    ::flock(fd, LOCK_EX);
    auto table = ReadGolden();
    if (table[name] != got) {
      table[name] = got;
      std::ofstream out(KIT_GOLDEN_FILE);
      for (const auto& [n, h] : table) out << n << ' ' << h << '\n';
    }
    ::close(fd);  // and the lock with it
  }

  void Check(const std::string& name, int page) {
    Dump(name);
    const std::string got = Hex(PageHash(kit_, page));
    if (const char* u = std::getenv("PIEKARNIA_UPDATE_GOLDEN"); u && std::string(u) == "1") {
      Update(name, got);
      return;
    }
    auto table = ReadGolden();
    ASSERT_TRUE(table.count(name))
        << "no golden hash for " << name << " (run with PIEKARNIA_UPDATE_GOLDEN=1)";
    EXPECT_EQ(got, table[name]) << name;
  }
};

TEST_F(GoldenTest, TextAndShapes640) {
  kit_.DrawText(1, 60, 0, "Piekarnia: ABCXYZ abcxyz 0123456789 !?.,;:'\"()[]{}<>/\\|@#$%^&*-+=_~`",
                0, 0);
  kit_.DrawText(1, 15, 1, "Masz klucz do magazynku. Zażółć gęślą jaźń", 4, 20);
  for (int a = 0; a < 360; a += 15) {
    const double r = a * 3.14159265358979 / 180.0;
    kit_.DrawLine(1, a / 15 + 32, 320, 300, 320 + static_cast<int>(150 * std::cos(r)),
                  300 + static_cast<int>(150 * std::sin(r)));
  }
  kit_.FillRect(1, 100, 10, 60, 90, 120);
  kit_.FillRect(1, 160, 600, 400, 700, 500);
  Check("text_shapes_640", 0);
}

TEST_F(GoldenTest, SpritesRotatedAndScaled320) {
  kit_.SetMode320x200();
  kit_.DrawText(1, 60, 0, "Gre napisal", 40, 20);
  kit_.DrawLine(1, 60, 121, 28, 126, 25);
  kit_.DrawLine(1, 60, 60, 31, 62, 32);
  std::vector<uint8_t> pixels(56 * 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 56; ++x) {
      const bool ring = (x - 28) * (x - 28) / 4 + (y - 20) * (y - 20) > 150;
      pixels[static_cast<size_t>(y) * 56 + x] = ring ? 60 : static_cast<uint8_t>(61 + x / 2 + y);
    }
  const auto src = Block(0x30000, 56, 40, pixels, 2300);
  for (int i = 0; i < 6; ++i) {
    kit_.RotateImage(40 * (i + 1), 60, src, {0x31000, 6000});
    kit_.ResizeImage(58 - 6 * i, 38 - 5 * i, {0x31000, 6000}, {0x33000, 6002});
    kit_.PutSprite(1, 60, 10 + 50 * i, 100, {0x33000, 6002});
  }
  kit_.PutImage(1, 280, 170, src);
  Check("sprites_320", 0);
}

}  // namespace
}  // namespace kit_test
