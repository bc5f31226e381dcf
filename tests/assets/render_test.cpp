#include "core/render.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace assets {
namespace {

Image FromRows(const std::vector<std::string>& rows) {
  // '.' transparent, a digit a colour.
  Image image{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
  for (const std::string& row : rows)
    for (char c : row)
      image.pixels.push_back(c == '.' ? kTransparent : static_cast<uint8_t>(c - '0'));
  return image;
}

TEST(CleanUp, RemovesLonePixelsAndSpecksButKeepsShapes) {
  Image sprite = FromRows({
      "........",
      ".5......",  // alone: goes
      "...444..",
      "...424..",  // a speck in a flat area: takes the area's colour
      "...444..",
      "......33",  // two pixels side by side stay
  });
  EXPECT_EQ(StrayPixels(sprite), 2);
  CleanUp(sprite);
  EXPECT_EQ(sprite.pixels, FromRows({
                                        "........",
                                        "........",
                                        "...444..",
                                        "...444..",
                                        "...444..",
                                        "......33",
                                    })
                               .pixels);
  EXPECT_EQ(StrayPixels(sprite), 0);
}

TEST(CleanUp, EverySpriteRenderedIsClean) {
  // A thin stroke and a tiny dot, as a careless drawing leaves them.
  const Image sprite = RenderSprite(20, 20, [](cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 0.5, 0);
    cairo_rectangle(cr, 2, 2, 10, 10);
    cairo_fill(cr);
    cairo_rectangle(cr, 6.2, 6.2, 0.9, 0.9);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
    cairo_rectangle(cr, 16, 16, 1, 1);
    cairo_fill(cr);
  });
  EXPECT_EQ(StrayPixels(sprite), 0);
  EXPECT_EQ(sprite.at(16, 16), kTransparent);
}

}  // namespace
}  // namespace assets
