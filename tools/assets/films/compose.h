// Drawing over a finished indexed picture: only the pixels the drawing touches are
// quantised anew, every other pixel keeps the picture's colour exactly.
#pragma once

#include <functional>

#include "core/assets.h"

typedef struct _cairo cairo_t;

namespace assets {

// `draw` paints over `base` (shown in true colour beneath it); pixels it leaves
// untouched keep their index.
Image DrawOver(const Image& base, const std::function<void(cairo_t*)>& draw);

// `image` scaled by `scale` about the top-left and moved by (dx, dy), painted with
// smoothing into the current cairo target (a backdrop for the 320x200 films).
void PaintScaled(cairo_t* cr, const Image& image, double scale, double dx, double dy);

// The frame of an inset panel of a film, w x h from the top left: a dark border with
// a light line inside it.
void PanelBorder(cairo_t* cr, int w, int h);

}  // namespace assets
