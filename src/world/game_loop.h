// The game: set-up of the bakery on both pages and the main loop of passes and steps.
#pragma once

namespace game {
struct Game;

// Entered from the menu's start item; never returns (every end goes through
// ExitSequence).
[[noreturn]] void RunGame(Game& g);

// Draws on the hidden page and shows the one drawn before (PageToggle 0, 1, 2); the
// step's first block, and every passage walk's step.
void FlipPages(Game& g);

}  // namespace game
