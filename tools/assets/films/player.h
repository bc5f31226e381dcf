// Plays a scene on an indexed screen, step by step, as the game would draw it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "films/scenes.h"

namespace assets {

// The pictures a scene may show, decoded, by file name ("dane/tlo.pcx").
using PictureSet = std::map<std::string, Image>;

// Every picture, and every memory image's frame at offset 0 ("dane/kuchasz7.ani"), of
// a data set (the bytes of each manifest entry, in manifest order).
PictureSet DecodePictures(const std::vector<Entry>& manifest,
                          const std::vector<std::vector<uint8_t>>& files);

struct Playback {
  Image start;                       // the clean screen after the set-up
  Image before;                      // with the actors, as the scene finds it
  std::vector<Image> steps;          // the screen after each step
  Image after;                       // after the game's redraw that follows the scene
  std::vector<std::string> missing;  // pictures the set did not have
};

Playback Play(const Scene& scene, const PictureSet& pictures);

// The scene's screen size.
int ScreenWidth(Mode mode);
int ScreenHeight(Mode mode);

}  // namespace assets
