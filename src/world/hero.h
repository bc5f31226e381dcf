// The baker: his 10-pixel moves and his three-frame walking animation.
#pragma once

namespace game {
struct Game;

// Moves the hero one step for a pending MoveRequest, within the room's limits.
void MoveHero(Game& g);
// Advances nothing: draws the hero at his WalkPhase, loading the stride's frame
// files and playing the footsteps (only while HeroAction is 0 or 10).
void AnimateHero(Game& g);

}  // namespace game
