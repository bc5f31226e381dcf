// From a cairo drawing to an indexed picture, and the plain operations on indexed
// pictures: crops, pastes, stamps, the extent of a sprite.
#pragma once

#include <functional>

#include "core/assets.h"

namespace assets {

// Quantising options: ordered 4x4 dither of the given spread, default colours.
QuantizeOptions Dithered(float amount);

// Renders with `draw` on a w x h canvas (composited on black) and quantises.
Image Render(int w, int h, const std::function<void(cairo_t*)>& draw,
             const QuantizeOptions& options = {});
// Draws with `paint` on a transparent canvas and quantises it in sprite mode: what is
// left uncovered becomes the transparent colour, nothing painted becomes it.
Image RenderSprite(int width, int height, const std::function<void(cairo_t*)>& paint);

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
