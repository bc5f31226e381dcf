#include "game/roll_icons.h"

#include "game/game.h"
#include "game/sprites.h"

namespace game {

void DrawRollIcons(Game& g) {
  // While the hero holds the cake, byte 0 of the small bank holds a cake picture.
  if (g.world.HeldItem >= 5) return;
  for (int k = 0; 24 * k <= 120 - g.world.RollsUsed; ++k) {
    PutSmallImage(g, 0, static_cast<float>(5 + 24 * k), 5);
  }
}

}  // namespace game
