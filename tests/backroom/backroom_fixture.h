// A headless machine with a game context over a tiny data set for the back-room
// blocks: three-frame hero sets and single pictures of known colours, 45-byte clips,
// and marks in the trace that split it into the calls a test makes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game_run.h"

namespace game {
struct Game;
struct WorldState;
}  // namespace game

namespace game_test {

// Colours of the fixture's pictures (none is 60, the transparent colour).
inline constexpr int kRollColour = 11;
inline constexpr int kCheeseColour = 12;
inline constexpr int kDanglerColour = 13;
// tort.obr .. tort7.obr: kCakeColour + 0 .. + 7.
inline constexpr int kCakeColour = 20;
// The three frames of the sweep, throw and startle sets: a colour per frame.
int FrameColour(std::string_view set, int frame);

class Backroom {
 public:
  // `script`: input events ("TICK press Enter"), for scenes that wait for keys.
  explicit Backroom(std::string_view script = {});
  ~Backroom();

  game::Game& g();
  game::WorldState& w();
  // A mark in the trace before each call a test wants to look at.
  void Mark();
  // The trace, split at the marks: element i holds what call i did (0 before any).
  std::vector<std::vector<Event>> Calls();
  // The trace so far.
  std::vector<Event> Trace();
  // The row of the first pixel of the colour in column x of the draw page, or -1.
  int RowOf(int x, int colour);
  uint8_t Pixel(int x, int y);
  void ClearPage();

 private:
  RunDir dir_;
  std::unique_ptr<Bench> bench_;
};

// Names of the events of one kind in a call ("pcx", "clip", "load").
std::vector<std::string> Names(const std::vector<Event>& events, std::string_view ev);
int Count(const std::vector<Event>& events, std::string_view ev, std::string_view name);

}  // namespace game_test
