#include "bakery/bakery.h"
#include "shell/game.h"

namespace game {

void DrawRollIcons(Game& g) {
  // While the hero holds the cake, byte 0 of the small bank holds a cake picture.
  if (g.world.HeldItem >= 5) return;
  auto& kit = g.machine.kit();
  for (int k = 0; 24 * k <= 120 - g.world.RollsUsed; ++k) {
    kit.PutSprite(1, 60, 5 + 24 * k, 5, Frame(g.banks, Bank::Small, 0));
  }
}

void RedrawRollStrip(Game&) {}

}  // namespace game
