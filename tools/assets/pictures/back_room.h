// The back room (room 1): the storeroom door, the two mouse holes, the cake on its
// table, the passage back to the bakery, and the foreground below the room's clip.
#pragma once

#include "core/assets.h"

namespace assets {

struct BackRoomState {
  bool cake = true;  // the cake on its table
};

// The whole room, and the text it carries.
Image RenderBackRoom(const BackRoomState& state);
std::vector<TextLabel> BackRoomText();

// Draws the room in true colour, without its text (for scenes that paint over it).
void DrawBackRoom(cairo_t* cr, const BackRoomState& state);

}  // namespace assets
