// Previews of the scenes: each played at its real step times as an animated PNG, and
// as a strip of its distinct screens with their times.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/assets.h"

namespace assets {

// One frame of an animation: an indexed screen and how long it stays.
struct TimedFrame {
  Image image;
  double seconds;
};

// An animated PNG (APNG, colour type 3 with the game palette) that loops for ever.
std::vector<uint8_t> EncodeApng(const std::vector<TimedFrame>& frames);

// Writes DIR/<scene>.png (animated) and DIR/<scene>_strip.png for every scene, from the
// bytes of the manifest's files. Returns false and says why in *error.
bool WriteFilmPreviews(const std::string& dir, const std::vector<Entry>& manifest,
                       const std::vector<std::vector<uint8_t>>& files, std::string* error);

}  // namespace assets
