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

// A room drawn at the film's own size: `draw` (a room's drawing in its 640x480 units)
// scaled by `scale` about the top-left and moved by (dx, dy). The room is drawn anew at
// that size, not shrunk from its picture.
void DrawRoomAt(cairo_t* cr, const std::function<void(cairo_t*)>& draw, double scale, double dx,
                double dy);
// `image` moved by (dx, dy), pixel for pixel (a room picture seen at full size).
void PaintAt(cairo_t* cr, const Image& image, double dx, double dy);

// The frame of an inset panel of a film, w x h from the top left: a dark border with
// a light line inside it.
void PanelBorder(cairo_t* cr, int w, int h);

}  // namespace assets
