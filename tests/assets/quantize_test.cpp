#include <cairo.h>
#include <gtest/gtest.h>

#include <set>

#include "core/assets.h"

namespace assets {
namespace {

void Fill(Canvas& canvas, uint32_t rgb, double alpha = 1.0) {
  cairo_set_operator(canvas.cr(), CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(canvas.cr(), ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                        (rgb & 0xFF) / 255.0, alpha);
  cairo_paint(canvas.cr());
}

TEST(Quantize, PaletteColoursMapToThemselves) {
  Canvas canvas(2, 2);
  for (int c : {0, 1, 30, 59, 61, 80, 100, 101, 120, 160}) {
    Fill(canvas, PaletteRgb()[c]);
    EXPECT_EQ(Quantize(canvas).at(1, 1), c);
  }
}

TEST(Quantize, ReservedColoursAreNeverChosenByDefault) {
  // The exact colours of 60 (brightest grey) and 252-255 (light grey) go elsewhere.
  Canvas canvas(4, 4);
  for (int c : {60, 252, 255}) {
    Fill(canvas, PaletteRgb()[c]);
    const uint8_t got = Quantize(canvas).at(0, 0);
    EXPECT_NE(got, 60);
    EXPECT_LT(got, 252);
    EXPECT_TRUE(got < 161 || got == 251 || got == 0);
  }
}

TEST(Quantize, ExplicitListIsHonoured) {
  Canvas canvas(1, 1);
  Fill(canvas, 0xFFFFFF);
  EXPECT_EQ(Quantize(canvas, {.allowed = {0, 255}}).at(0, 0), 255);
}

TEST(Quantize, SpriteModeAlphaAndNoOpaqueTransparentColour) {
  Canvas canvas(1, 1);
  QuantizeOptions sprite{.sprite = true, .allowed = {1, 60, 100}};
  Fill(canvas, PaletteRgb()[60], 0.3);
  EXPECT_EQ(Quantize(canvas, sprite).at(0, 0), kTransparent);
  Fill(canvas, PaletteRgb()[60], 1.0);
  EXPECT_NE(Quantize(canvas, sprite).at(0, 0), kTransparent) << "opaque grey 60 avoided";
  // A half-covered pixel of a brown is still brown, not darkened by the premultiplication.
  Fill(canvas, PaletteRgb()[100], 0.6);
  EXPECT_EQ(Quantize(canvas, sprite).at(0, 0), 100);
}

TEST(Quantize, PicturesCompositeOnBlack) {
  Canvas canvas(1, 1);
  Fill(canvas, 0xFFFFFF, 0.0);
  EXPECT_EQ(Quantize(canvas).at(0, 0), 0);
}

TEST(Quantize, OrderedDitherMixesNeighbours) {
  // A colour between two allowed ones: plain gives one colour, dither gives both.
  Canvas canvas(8, 8);
  const uint32_t a = PaletteRgb()[10], b = PaletteRgb()[40];
  const uint32_t mid = (((a >> 16) + (b >> 16)) / 2) * 0x010101u;
  Fill(canvas, mid);
  for (Dither d : {Dither::Ordered, Dither::Ordered8}) {
    QuantizeOptions options{.dither = d, .allowed = {10, 40}, .dither_amount = 200};
    const Image image = Quantize(canvas, options);
    std::set<uint8_t> used(image.pixels.begin(), image.pixels.end());
    EXPECT_EQ(used.size(), 2u);
  }
  const Image plain = Quantize(canvas, {.allowed = {10, 40}});
  EXPECT_EQ(std::set<uint8_t>(plain.pixels.begin(), plain.pixels.end()).size(), 1u);
}

}  // namespace
}  // namespace assets
