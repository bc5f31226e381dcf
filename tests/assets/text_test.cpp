#include <cairo.h>
#include <gtest/gtest.h>

#include "core/assets.h"

namespace assets {
namespace {

Image Render(const std::string& text) {
  Canvas canvas(120, 60);
  cairo_set_source_rgb(canvas.cr(), 1, 1, 1);
  DrawText(canvas.cr(), text, "DejaVu Sans Bold 24", 4, 4);
  return Quantize(canvas);
}

TEST(DrawText, PolishLettersGetTheirMarks) {
  // Each letter with its diacritic differs from the bare letter (no missing glyph box,
  // no fallback to the plain letter).
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"a", "ą"}, {"c", "ć"}, {"e", "ę"}, {"l", "ł"}, {"n", "ń"}, {"o", "ó"},
      {"s", "ś"}, {"z", "ź"}, {"z", "ż"}, {"Z", "Ż"}, {"S", "Ś"}};
  for (const auto& [plain, marked] : pairs) {
    EXPECT_NE(Render(plain).pixels, Render(marked).pixels) << marked;
  }
  EXPECT_NE(Render("ź").pixels, Render("ż").pixels);
}

TEST(DrawText, ReportsTheLayoutSize) {
  Canvas canvas(400, 100);
  const TextSize one = DrawText(canvas.cr(), "Graj", "DejaVu Serif Bold 20", 0, 0);
  const TextSize two = DrawText(canvas.cr(), "GrajGraj", "DejaVu Serif Bold 20", 0, 0);
  EXPECT_GT(one.width, 20);
  EXPECT_GT(one.height, 15);
  EXPECT_NEAR(two.width, 2 * one.width, 2);
}

}  // namespace
}  // namespace assets
