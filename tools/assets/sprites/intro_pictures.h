// The intro's two pictures: opaque blocks on black, zoomed and squashed by the intro.
#pragma once

#include "core/assets.h"

namespace assets::sprites {

Image IntroTitle();     // 154 x 35: "Piekarnia"
Image IntroSubtitle();  // 315 x 35: "gra zręcznościowa"

}  // namespace assets::sprites
