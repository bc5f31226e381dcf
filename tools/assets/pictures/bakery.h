// The bakery (room 0) and every picture cut from it: the room, the oven's two fire
// states, the passage block, the broom corner, the basket, the customer at the window
// and the return pictures on the floor. All are crops of whole-room renders, so each
// piece lines up with the room picture pixel for pixel.
#pragma once

#include "core/assets.h"

namespace assets {

struct BakeryState {
  int fire = 0;        // 0, 1: the two flicker states of the oven fire
  bool block = false;  // boards across the passage
  bool broom = true;   // the broom stands in its corner
  bool rolls = true;   // the basket is full
  bool hint = false;   // the empty basket's hint "Upiecz!" in the pulsing colour 255
  int customer = -1;   // -1 none; 0 arriving, 1 gone, 2 talking, 3 paying
  int spill = 0;       // 1-4: the flour sack's fall (empty-handed return)
  int bucket = 0;      // 1-4: the bucket's fall (return with the broom)
};

// Draws the room in true colour, without its text: at any scale, for the films.
void DrawBakery(cairo_t* cr, const BakeryState& state);

// The whole room in one state, and the text it carries.
Image RenderBakery(const BakeryState& state);
std::vector<TextLabel> BakeryText(const BakeryState& state);

}  // namespace assets
