// The key reads of the game: the pass's and the step's Enter and arrows, shared by
// the pass's input, the step and the swarm's visits.
#pragma once

namespace game {
struct Game;

// Whether CurrentKey is the one character c.
bool IsKey(const Game& g, char c);
// Enter asks for the hero's action (HeroAction 2) when he has none.
void ApplyEnterKey(Game& g);
// An extended key's scan code becomes its MoveRequest (CurrentKey keeps only it).
void ApplyArrowKeys(Game& g);
// Applies CurrentKey again with the reduced rule: Enter and the arrows only.
void ApplyStepKey(Game& g);
// Takes a new key into CurrentKey and applies it (a Space or Esc taken here is lost).
void ReadStepKey(Game& g);

}  // namespace game
