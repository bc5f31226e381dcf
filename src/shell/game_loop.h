// The game's main loop of passes and steps.
#pragma once

namespace game {
struct Game;

// Entered from the menu's start item; never returns (every end goes through
// ExitSequence).
[[noreturn]] void RunGame(Game& g);

}  // namespace game
