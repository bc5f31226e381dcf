// The back room (room 1): the storeroom door, the two mouse holes, the cake on its
// table, the passage back to the bakery, and the foreground below the room's clip.
#pragma once

#include "core/assets.h"

namespace assets {

struct BackRoomState {
  bool cake = true;  // the cake on its table
};

Image RenderBackRoom(const BackRoomState& state);

// Draws the room in true colour (for scenes that paint over it).
void DrawBackRoom(cairo_t* cr, const BackRoomState& state);

}  // namespace assets
