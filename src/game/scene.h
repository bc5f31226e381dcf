// Helpers of the blocking scenes (the oven, the passage, the key, the endings, the
// menu's screens): their trace marks and their timed waits.
#pragma once

#include <string_view>

namespace game {
struct Game;

// A "scene" event with the scene's name and "begin" or "end".
void TraceScene(Game& g, std::string_view name, std::string_view phase);

// Polls the timer until more than `seconds` have passed since the reading in `since`
// (also across midnight), then stores the new reading there.
void WaitPast(Game& g, float& since, float seconds);

}  // namespace game
