// The game step: every block of the three rooms' folders in its fixed order.
#pragma once

namespace game {
struct Game;

// One game step: the blocks in their fixed order, each testing its own condition.
void RunStep(Game& g);

}  // namespace game
