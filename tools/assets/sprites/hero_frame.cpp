#include "sprites/hero_frame.h"

#include "cast/baker.h"
#include "core/render.h"

namespace assets::sprites {

Image HeroFrame(const Pose& pose, int width, int height, double centre, bool mirror) {
  // Mirrored, column c becomes width - 1 - c: the body's axis at the left edge of
  // column `centre` moves to the right edge of its mirror column.
  const cast::Place place{mirror ? centre + 1 : centre, cast::kBakerGround, 1, mirror};
  Image frame = RenderSprite(width, height, [&](cairo_t* cr) { cast::DrawBaker(cr, pose, place); });
  // His shadow on the floor under him, wider seen from the side (his stride).
  const double reach = pose.view == View::Side ? 22 : 15;
  LayShadow(frame,
            centre + (mirror ? 1 : 0) + (mirror ? -1 : 1) * (pose.view == View::Side ? 3 : 0),
            cast::kBakerGround + 0.5, reach, 2.5);
  return frame;
}

}  // namespace assets::sprites
