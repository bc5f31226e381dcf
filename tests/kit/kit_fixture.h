// A kit on real DOS memory and files in a run directory of its own (tests/support),
// for the kit's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/dos/files.h"
#include "platform/dos/memory.h"
#include "platform/kit/kit.h"
#include "platform/trace.h"
#include "run_dir.h"

namespace kit_test {

// FNV-1a of a page's visible area, for golden checks.
inline uint64_t PageHash(const kit::Kit& kit, int page) {
  uint64_t h = 1469598103934665603ull;
  for (int y = 0; y < kit.height(); ++y)
    for (int x = 0; x < kit.width(); ++x) {
      h ^= kit.Pixel(page, x, y);
      h *= 1099511628211ull;
    }
  return h;
}

// The run directory with its "dane" folder.
inline std::filesystem::path Prepared(const support::RunDir& run) {
  std::filesystem::create_directories(run.path() / "dane");
  return run.path();
}

class KitTest : public ::testing::Test {
 protected:
  KitTest() : dir_(Prepared(run_)), files_(dir_), kit_(memory_, files_, trace_) {
    kit_.SetMode640x480();
  }

  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(dir_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  // An image block of w x h pixels at addr; `limit` bytes readable.
  kit::ImageRef Block(uint32_t addr, int w, int h, const std::vector<uint8_t>& pixels,
                      uint32_t limit = 0) {
    uint8_t* m = memory_.data() + addr;
    m[0] = static_cast<uint8_t>((w - 1) & 0xFF);
    m[1] = static_cast<uint8_t>((w - 1) >> 8);
    m[2] = static_cast<uint8_t>((h - 1) & 0xFF);
    m[3] = static_cast<uint8_t>((h - 1) >> 8);
    std::copy(pixels.begin(), pixels.end(), m + 4);
    return {addr, limit ? limit : static_cast<uint32_t>(4 + pixels.size())};
  }

  // Width, height and pixels of the block at addr.
  struct Read {
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
  };
  Read ReadBlock(uint32_t addr) const {
    const uint8_t* m = memory_.data() + addr;
    Read r;
    r.w = (m[0] | m[1] << 8) + 1;
    r.h = (m[2] | m[3] << 8) + 1;
    r.pixels.assign(m + 4, m + 4 + static_cast<size_t>(r.w) * r.h);
    return r;
  }

  // Number of pixels of the draw page outside (x1,y1)-(x2,y2) that are not 0.
  int NonZeroOutside(int page, int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if ((x < x1 || x > x2 || y < y1 || y > y2) && kit_.Pixel(page, x, y) != 0) ++n;
    return n;
  }

  support::RunDir run_;
  std::filesystem::path dir_;
  dos::Memory memory_;
  dos::Files files_;
  platform::Trace trace_;
  kit::Kit kit_;
};

}  // namespace kit_test
