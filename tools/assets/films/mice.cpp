// The two mice of the back room, cut from the room with the mouse drawn in.
#include <cmath>

#include "cast/mouse.h"
#include "films/sequences.h"
#include "pictures/back_room.h"
#include "pictures/paint.h"

namespace assets {

namespace {

// The mouse at its hole: `out` 0 (hidden) .. 1 (all the way out), or stunned.
Image MouseAt(int x, int y, int w, int h, double hole_x, double hole_y, double out, bool stunned,
              double scale) {
  return Crop(Render(640, 480,
                     [&](cairo_t* cr) {
                       DrawBackRoom(cr, {});
                       if (out <= 0 && !stunned) return;
                       cairo_save(cr);
                       if (!stunned && out < 0.5) {
                         // Still half in the hole: only what has come out of it shows.
                         cairo_rectangle(cr, hole_x, hole_y - 40, 200, 80);
                         cairo_clip(cr);
                       }
                       const double mx =
                           stunned ? hole_x + 34 * scale : hole_x - 30 * scale + out * 64 * scale;
                       ContactShadow(cr, mx, hole_y + (stunned ? 10 : 1) * scale, 17 * scale,
                                     2.5 * scale);
                       cast::DrawMouse(cr,
                                       {stunned ? cast::MousePose::Posture::Stunned
                                                : cast::MousePose::Posture::OnAllFours},
                                       {mx, hole_y + (stunned ? 2 : -10) * scale}, scale, false);
                       cairo_restore(cr);
                     }),
              x, y, w, h);
}

}  // namespace

Image BackMouse(int k) {
  // Hole at x 112-150 at the foot of the wall (row 222).
  return MouseAt(104, 189, 150, 60, 150, 220, k == 10 ? 1.0 : k / 9.0, k == 10, 1.0);
}

Image FrontMouse(int k) {
  // Hole at x 254-304 in the front stones (rows 362-402).
  return MouseAt(244, 350, 150, 70, 304, 398, k == 6 ? 1.0 : k / 5.0, k == 6, 1.1);
}

}  // namespace assets
