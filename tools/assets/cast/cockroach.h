// The cockroach, seen from above: the sprites' walking and emerging pictures and the
// swarms of the films.
#pragma once

#include <cairo.h>

#include "core/shapes.h"

namespace assets::cast {

// A cockroach with the middle of its body at `at`, its head along `angle` (radians, 0
// to the right); 48 pixels from tail to antennae at scale 1. `step` 0 has the left
// tripod of legs forward, 1 the right one.
void DrawCockroach(cairo_t* cr, Point at, double scale, double angle, int step);

}  // namespace assets::cast
