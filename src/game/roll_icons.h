// The roll strip's icons, drawn by the bakery's and the back room's blocks alike.
#pragma once

namespace game {
struct Game;

// Draws the icons of the rolls left at (5 + 24k, 5); nothing while HeldItem >= 5.
void DrawRollIcons(Game& g);

}  // namespace game
