// The player's keys and mouse during the game.
#pragma once

namespace game {
struct Game;

// The input of one pass: a key, the mouse (when present), the Space actions, Enter,
// the mouse stick, the arrows; Esc ends the game through the closing sequence.
void ReadPassInput(Game& g);
// Applies CurrentKey again with the reduced rule: Enter and the arrows only.
void ApplyStepKey(Game& g);
// Takes a new key into CurrentKey and applies it (a Space or Esc taken here is lost).
void ReadStepKey(Game& g);

}  // namespace game
