#include "icon/icon.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>

#include "run_dir.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// Every written icon file decodes to its size, is see-through in the corners (the
// plate is round), mostly covered, and every opaque pixel is one of the game's colours.
TEST(Icon, FilesHoldEverySizeInPaletteColours) {
  const support::RunDir run("icons-test");
  const fs::path& dir = run.path();
  std::string error;
  ASSERT_TRUE(WriteIcons(dir.string(), &error)) << error;
  std::set<uint32_t> palette;
  for (const uint32_t rgb : PaletteRgb()) palette.insert(rgb);

  for (const int size : kIconSizes) {
    SCOPED_TRACE(size);
    const std::string sized = std::to_string(size);
    const fs::path path = dir / "hicolor" / (sized + "x" + sized) / "apps" / "piekarnia.png";
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << path;
    ASSERT_EQ(cairo_image_surface_get_width(png), size);
    ASSERT_EQ(cairo_image_surface_get_height(png), size);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    auto pixel = [&](int x, int y) {
      return reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride)[x];
    };
    int opaque = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const uint32_t argb = pixel(x, y);
        const uint32_t alpha = argb >> 24;
        ASSERT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
        if (alpha == 255) {
          ++opaque;
          EXPECT_TRUE(palette.count(argb & 0xFFFFFF)) << x << "," << y;
        }
      }
    }
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
      EXPECT_EQ(pixel(x, y) >> 24, 0u) << "corner " << x << "," << y;
    EXPECT_GT(opaque, size * size * 6 / 10);
    cairo_surface_destroy(png);
  }
}

// Even at 16 pixels the baker is there: the cap's white and the face's colour.
TEST(Icon, SmallestSizeKeepsCapAndFace) {
  const Image icon = DrawIcon(16);
  std::set<uint8_t> colours(icon.pixels.begin(), icon.pixels.end());
  EXPECT_TRUE(colours.count(59) || colours.count(58) || colours.count(57)) << "cap white";
  bool face = false;
  for (const uint8_t c : colours) face = face || (c >= 115 && c <= 130);
  EXPECT_TRUE(face) << "face colour";
}

}  // namespace
}  // namespace assets
