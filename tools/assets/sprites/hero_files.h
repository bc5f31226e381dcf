// The hero's frame files: for each file the game loads, what each frame shows, the
// pose it is drawn from and the size it may have where the game draws it.
#pragma once

#include <string>
#include <vector>

#include "sprites/hero_frame.h"

namespace assets::sprites {

struct HeroFramePlan {
  std::string what;
  Pose pose;
  int width = kHeroWidth, height = kHeroHeight;
  double centre = kSideCentre;
  bool mirror = false;
  int max_width = 0, max_height = 0;  // where the game draws this frame
};

struct HeroFilePlan {
  std::string name;
  std::string what;
  std::vector<HeroFramePlan> frames;  // at 0, 9300 and 20600, in that order
};

std::vector<HeroFilePlan> HeroFiles();

// Walking frames: phase w of the stride cycle (0 and 0.5 passing, 0.25 and 0.75 a foot
// down in front), as used by the walking files.
Pose WalkPose(View view, double w, Held held, bool cream);

}  // namespace assets::sprites
