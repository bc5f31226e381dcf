// The scenes that show the picture sequences, as the game plays them: the screen they
// start from, what each step draws, how long a step lasts and what the game draws
// again right after. The previews play them, the tests replay them for stale pixels,
// and the manifest lists the pictures in the order they first appear here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/assets.h"

namespace assets {

struct Action {
  enum class Op {
    Show,     // a picture at (x, y), inside the clip
    Fill,     // the rectangle (x, y, w, h) in `colour`
    Restore,  // the rectangle (x, y, w, h) as it was before the scene's first step
    Clip,     // drawing is limited to the rectangle (x, y, w, h) from now on
    Text,     // `text` at (x, y) in the program's text colour on black
    Sprite,   // frame 0 of a memory-image file at (x, y), colour 60 transparent
  };
  Op op;
  std::string picture;  // "dane/NEW1.pcx" for Show; the words for Text
  int x = 0, y = 0, w = 0, h = 0;
  uint8_t colour = 0;
};

struct Scene {
  std::string name;  // file-name stem of its previews
  std::string what;
  Mode mode;
  std::vector<Action> setup;  // draws the clean screen, which restores give back
  double step_seconds;        // time from one step to the next
  std::vector<std::vector<Action>> steps;
  std::vector<Action> after;   // the game's own redraw right after the scene
  std::vector<Action> actors = {};  // drawn over the clean screen before the first step
};

// The system timer's tick, 65536 / 1193180 s (18.2 per second).
inline constexpr double kTickSeconds = 65536.0 / 1193180.0;

// Every scene that shows the sequence pictures, in the order of the game's story.
std::vector<Scene> Scenes();

}  // namespace assets
