// A bakery on a headless machine: the run directory of tests/shell with the bakery's
// pictures and clips added, the stored rectangles of the game set-up, and readers for
// what the trace says was drawn and heard.
#pragma once

#include <string>
#include <vector>

#include "game_run.h"

namespace game_test {

// Colours of the fixture's images.
inline constexpr int kRollColour = 201;
inline constexpr int kRoachColour = 202;
inline constexpr int kHeroColour = 203;

// The bakery's pictures (1x1, each of its own colour, see PictureColour; the broom
// corner's 100 pixels wide, as far as the floor), the bakery's
// clips (one sample; "dane/din.wav" ten), the roll icon, the cockroach and the hero.
class BakeryDir : public RunDir {
 public:
  BakeryDir();
};

// The colour of a fixture picture, by its name.
int PictureColour(const std::string& name);

// A bench over a BakeryDir in 640x480 with the banks loaded and every stored
// rectangle of the game set-up taken from blank pages (page 1 drawn last).
class BakeryBench : public Bench {
 public:
  explicit BakeryBench(const BakeryDir& dir, std::vector<std::string> extra_args = {});
  // The trace so far, without ending the run.
  std::vector<Event> Peek();

 private:
  std::filesystem::path trace_path_;
};

struct Shown {
  std::string name;
  int x = 0, y = 0;
  bool operator==(const Shown&) const = default;
};
struct Heard {
  std::string name;
  int rate = 0, length = 0;
  bool operator==(const Heard&) const = default;
};

std::vector<Shown> Pictures(const std::vector<Event>& trace);
std::vector<std::string> PictureNames(const std::vector<Event>& trace);
std::vector<Heard> Clips(const std::vector<Event>& trace);

}  // namespace game_test
