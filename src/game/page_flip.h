// The page flip of the two-page game screen.
#pragma once

namespace game {
struct Game;

// Draws on the hidden page and shows the one drawn before (PageToggle 0, 1, 2); the
// step's first block, and every passage walk's step.
void FlipPages(Game& g);

}  // namespace game
