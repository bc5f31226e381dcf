// The creatures of the cockroach sheet: walking and emerging cockroaches and the
// dangler.
#pragma once

#include "core/assets.h"

namespace assets::sprites {

inline constexpr int kRoachWidth = 56, kRoachHeight = 40;

// Walking picture: step 0 has the left tripod of legs forward, step 1 the right one.
Image RoachWalk(int step);
// Coming out of a crack in the floor: stage 1 (antennae only) to 4 (nearly out).
Image RoachEmerging(int stage);
// The creature hanging on its thread.
Image Dangler();

}  // namespace assets::sprites
