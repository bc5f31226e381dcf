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
  // A stride's first walking file: its second file and the hero's move per phase.
  std::string partner = {};
  int step_x = 0, step_y = 0;
};

std::vector<HeroFilePlan> HeroFiles();

// The walking strides: the stride's two files (loaded at phases 4 and 9) and how far the
// hero moves each phase.
struct WalkStride {
  std::string first, second;
  int dx, dy;
};
std::vector<WalkStride> WalkStrides();

// The walking frames: A, B, C of the stride's first file (1) and second file (2).
enum class WalkFrame { A1, B1, C1, A2, B2, C2 };
Pose WalkPose(View view, WalkFrame frame, Held held, bool cream);

}  // namespace assets::sprites
