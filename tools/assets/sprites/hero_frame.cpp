#include "sprites/hero_frame.h"

#include "cast/baker.h"
#include "core/render.h"

namespace assets::sprites {

Image HeroFrame(const Pose& pose, int width, int height, double centre, bool mirror) {
  // Mirrored, column c becomes width - 1 - c: the body's axis at the left edge of
  // column `centre` moves to the right edge of its mirror column.
  const cast::Place place{mirror ? centre + 1 : centre, cast::kBakerGround, 1, mirror};
  return RenderSprite(width, height, [&](cairo_t* cr) { cast::DrawBaker(cr, pose, place); });
}

}  // namespace assets::sprites
