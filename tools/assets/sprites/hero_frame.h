// The hero's frame geometry, and a frame of the baker as a sprite block.
#pragma once

#include "cast/baker.h"
#include "core/assets.h"

namespace assets::sprites {

using cast::Face;
using cast::Held;
using cast::Pose;
using cast::View;

// In pixels of the sprite block.
inline constexpr int kHeroHeight = 111;     // rows of every frame but the low sweep
inline constexpr int kHeroWidth = 60;       // columns of the usual frame
inline constexpr double kSideCentre = 26;   // body centre facing right (left: mirrored)
inline constexpr double kFrontCentre = 30;  // body centre facing down or up

// The baker in `pose` on a width x height block with his body at column `centre`;
// `mirror` draws him facing left (the right-facing drawing mirrored in the block).
Image HeroFrame(const Pose& pose, int width, int height, double centre, bool mirror);

}  // namespace assets::sprites
