// Things the figures hold and the small object sprites share: the broom, the roll and
// the cake.
#pragma once

#include "core/assets.h"

namespace assets::sprites {

// A broom from the top of its handle to the foot of the handle; the bristles spread on
// beyond the foot.
void DrawBroom(cairo_t* cr, double top_x, double top_y, double foot_x, double foot_y);
// A bread roll centred at (x, y) with half-width r.
void DrawRoll(cairo_t* cr, double x, double y, double r);
void DrawHeldRoll(cairo_t* cr, double x, double y);
// A cream cake on its plate, centred at (x, y), seen from the side.
void DrawHeldCake(cairo_t* cr, double x, double y, double scale);

}  // namespace assets::sprites
