// From a cairo drawing to an indexed picture, and the plain operations on indexed
// pictures: crops, pastes, stamps, the extent of a sprite.
#pragma once

#include <functional>

#include "core/assets.h"

namespace assets {

// A picture to make: what cairo paints on a width x height canvas (composited on
// black), what is then set pixel by pixel into the indexed picture (`finish`: logos),
// the text stamped over it in exact colours, and the part of it kept (all of it when
// crop_w is 0).
struct Drawing {
  int width = 0, height = 0;
  std::function<void(cairo_t*)> paint;
  std::function<void(Image&)> finish = {};
  std::vector<TextLabel> text = {};
  int crop_x = 0, crop_y = 0, crop_w = 0, crop_h = 0;
};
Image Render(const Drawing& drawing);
// The drawing's text as the kept part has it (lines that fall outside it left out).
std::vector<TextLabel> TextOf(const Drawing& drawing);
// Labels as a piece (x, y, w, h) cut from their picture sees them: moved, and only
// those that reach into it.
std::vector<TextLabel> Cut(const std::vector<TextLabel>& labels, int x, int y, int w, int h);
// A picture entry (PcxEntry) made from a drawing, with the drawing's text.
Entry PictureEntry(const std::string& name, std::string what, Mode mode, int x, int y,
                   int max_width, int max_height, std::function<Drawing()> drawing);

// Renders with `draw` on a w x h canvas (composited on black) and quantises.
Image Render(int w, int h, const std::function<void(cairo_t*)>& draw,
             const QuantizeOptions& options = {});
// Draws with `paint` on a transparent canvas and quantises it in sprite mode: what is
// left uncovered becomes the transparent colour, nothing painted becomes it. The
// sprite is then cleaned up (CleanUp).
Image RenderSprite(int width, int height, const std::function<void(cairo_t*)>& paint);

// The clean-up of a sprite, as a pixel artist does it: a pixel standing alone (no
// painted pixel beside it) goes, a speck of colour in a flat area (its four neighbours
// all one other colour) takes that colour. StrayPixels counts what CleanUp would change.
// Both leave the contact shadow alone.
void CleanUp(Image& sprite);
int StrayPixels(const Image& sprite);

// A sprite's shadow on the floor, laid after the clean-up as a checker of this colour
// (every other pixel, the floor showing through between) on the transparent pixels of
// the ellipse at (cx, cy) with radii rx, ry. No sprite uses the colour for anything else.
inline constexpr uint8_t kSpriteShadow = 1;
void LayShadow(Image& sprite, double cx, double cy, double rx, double ry);

// A rectangle of an image.
Image Crop(const Image& image, int x, int y, int w, int h);
// Pastes `part` into `image` at (x, y).
void Paste(Image& image, const Image& part, int x, int y);
// Every pixel where `mask` (a canvas drawn in white) is at least half covered takes
// colour `index`.
void Stamp(Image& image, const Canvas& mask, uint8_t index);

// The smallest rectangle holding every non-transparent pixel (x0 > x1 when empty).
struct Extent {
  int x0, y0, x1, y1;
};
Extent OpaqueExtent(const Image& image);

}  // namespace assets
