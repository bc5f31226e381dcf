// The window's starting size and scaling modes, seen from outside on SDL's dummy
// display (1024x768, drawn into the window's surface).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dummy_display.h"
#include "platform/host/host_error.h"
#include "platform/host/sdl_host.h"

namespace host {
namespace {

class SdlWindowTest : public DummyDisplayTest {
 protected:
  // One row of the window's surface as 0xRRGGBB.
  static std::vector<uint32_t> Row(int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(TheWindow());
    std::vector<uint32_t> row;
    if (surface == nullptr || y >= surface->h) return row;
    for (int x = 0; x < surface->w; ++x) {
      uint32_t value = 0;
      std::memcpy(&value, static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4,
                  4);
      uint8_t r = 0, g = 0, b = 0;
      SDL_GetRGB(value, surface->format, &r, &g, &b);
      row.push_back(uint32_t{r} << 16 | g << 8 | b);
    }
    return row;
  }
};

TEST_F(SdlWindowTest, ScaleOneOpensAt640x480AndASizeTooLargeForTheDesktopSaysSo) {
  const struct {
    int scale;
    const char* says;
  } cases[] = {
      {1, ""},
      {2, "piekarnia: --scale 2 does not fit the desktop (1024x768); opening at 640x480\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    HostSettings settings;
    settings.scale = c.scale;
    settings.sound = false;
    ::testing::internal::CaptureStderr();
    auto host = Open(settings);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.says);
    ASSERT_TRUE(host);
    int w = 0, h = 0;
    SDL_GetWindowSize(TheWindow(), &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
  }
}

// A 640x480 picture of one-pixel red and blue columns in a 1366x768 window: the
// box's width, and how many of its pixels are pure red or blue rather than blends.
TEST_F(SdlWindowTest, EachModeDrawsItsBoxAndItsLook) {
  std::vector<uint8_t> pixels(640 * 480), dac(768, 0);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 1 + i % 2;
  dac[3] = 63;  // colour 1: red
  dac[8] = 63;  // colour 2: blue
  const Frame frame{pixels.data(), 640, 480, 640, dac.data()};
  const struct {
    Scaling scaling;
    int box_x, box_w;
    double pure_least, pure_most;  // of the box's pixels on a row
  } cases[] = {
      {Scaling::kInteger, 363, 640, 1.0, 1.0},  // 1x: the picture itself
      {Scaling::kSharp, 171, 1024, 0.6, 0.9},   // 1.6x: at most one blend between two
      {Scaling::kSmooth, 171, 1024, 0.0, 0.05},
      {Scaling::kAuto, 171, 1024, 0.6, 0.9},  // 1x fills 62 % of the height: sharp
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.scaling));
    HostSettings settings;
    settings.scaling = c.scaling;
    settings.sound = false;
    auto host = Open(settings);
    ASSERT_TRUE(host);
    SDL_SetWindowSize(TheWindow(), 1366, 768);
    std::vector<InputEvent> events;
    host->input().PollEvents(events);
    host->frames().Present(frame);
    const std::vector<uint32_t> row = Row(384);
    ASSERT_EQ(row.size(), 1366u);
    int first = 0, last = 1365;
    while (first < 1366 && row[first] == 0) ++first;
    while (last >= 0 && row[last] == 0) --last;
    EXPECT_EQ(first, c.box_x);
    EXPECT_EQ(last - first + 1, c.box_w);
    int pure = 0;
    for (int x = first; x <= last; ++x) pure += row[x] == 0xFF0000u || row[x] == 0x0000FFu;
    const double share = static_cast<double>(pure) / (last - first + 1);
    EXPECT_GE(share, c.pure_least);
    EXPECT_LE(share, c.pure_most);
  }
}

}  // namespace
}  // namespace host
