// The player's keys and mouse in each pass of the game loop.
#pragma once

namespace game {
struct Game;

// The input of one pass: a key, the mouse (when present), the Space actions, Enter,
// the mouse stick, the arrows; Esc ends the game through the closing sequence.
void ReadPassInput(Game& g);

}  // namespace game
