// The rules over several files that keep the sprites readable where the game draws
// them (SetRules): the cockroach against the bakery's floor, the baker's planted foot
// through each walking stride, the dangler's rows that show in the back room. The
// measures behind them are here for the tests.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/assets.h"

namespace assets::sprites {

// The luminance of a palette colour, 0.299 R + 0.587 G + 0.114 B of its 8-bit levels.
double Luminance(uint8_t colour);

// The cockroach's walking pictures against the floor where they walk: how far the
// median luminance of the body lies outside the floor's luminance (its 10th to 90th
// percentile) there; negative when inside.
double RoachContrast(const Image& roach, const Image& bakery);
inline constexpr double kRoachContrast = 40;

// The baker's shoes in a frame: the middle of each shoe's sole (its lowest row).
struct Foot {
  double x, y;
};
std::vector<Foot> Feet(const Image& frame);

// A stride's worst slip: the frames of its two files (A, B, C each) played in the
// game's phase order while the sprite moves (dx, dy) a phase; at each change of phase
// the foot that moves least on the screen is the planted one, and the largest such
// move over the ten changes is returned.
double WorstSlip(const std::array<Image, 3>& first, const std::array<Image, 3>& second, int dx,
                 int dy);
inline constexpr double kMaxSlip = 2;

// The dangler's opaque pixels below row 39 that are not its thread (column 21): those
// show at the top of the back room, where it hangs at y -40.
int DanglerPixelsBelowTheThread(const Image& dangler);

}  // namespace assets::sprites
