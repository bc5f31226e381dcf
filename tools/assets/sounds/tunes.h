// The scores: three looping tunes (menu, bakery, back room) and two jingles.
#pragma once

#include <vector>

#include "sounds/music.h"

namespace assets {

// Loop tunes, laid out over two intervals of `interval_s` each.
std::vector<Note> MenuTune(double interval_s);      // C major jig in 6/8
std::vector<Note> BakeryTune(double interval_s);    // F major polka in 2/4
std::vector<Note> BackRoomTune(double interval_s);  // G major mazurka in 3/4

std::vector<Note> ClosingJingle();  // a short cadence, about 2.3 s
std::vector<Note> KeyFanfare();     // brass fanfare, about 3 s

}  // namespace assets
