// The back room's mouse, seen from the side: on all fours at its hole, lying stunned
// under its stars, or standing on its hind legs in the final film.
#pragma once

#include <cairo.h>

#include "core/shapes.h"

namespace assets::cast {

struct MousePose {
  enum class Posture { OnAllFours, Stunned, Standing };
  Posture posture = Posture::OnAllFours;
  // Standing: its front and back paws (points of the target); `step` swaps the feet.
  Point front_paw{0, 0}, back_paw{0, 0};
  int step = 0;
};

// On all fours or stunned, `at` is the middle of its body (about 50 pixels from snout
// to rump at scale 1); standing, `at` is its feet and it is 60 pixels tall.
void DrawMouse(cairo_t* cr, const MousePose& pose, Point at, double scale, bool facing_left);

}  // namespace assets::cast
