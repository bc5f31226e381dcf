#include "platform/window_icon.h"

#include <gtest/gtest.h>
#include <png.h>

#include <vector>

#include "run_dir.h"

namespace platform_test {
namespace {

TEST(WindowIconTest, ReadsThePngAsRgbaOrNothing) {
  const support::RunDir run;
  const auto& dir = run.path();
  // 2x1: an opaque brown pixel and a transparent one.
  const std::vector<uint8_t> rgba = {160, 80, 0, 255, 0, 0, 0, 0};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 2;
  image.height = 1;
  image.format = PNG_FORMAT_RGBA;
  ASSERT_NE(png_image_write_to_file(&image, (dir / "icon.png").c_str(), 0, rgba.data(), 0, nullptr),
            0);
  const auto icon = platform::ReadWindowIcon(dir / "icon.png");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->width, 2);
  EXPECT_EQ(icon->height, 1);
  EXPECT_EQ(icon->rgba, rgba);

  EXPECT_FALSE(platform::ReadWindowIcon(dir / "none.png"));
  support::WriteFile(dir / "text.png", "not a picture");
  EXPECT_FALSE(platform::ReadWindowIcon(dir / "text.png"));
}

}  // namespace
}  // namespace platform_test
