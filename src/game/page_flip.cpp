#include "game/page_flip.h"

#include "game/game.h"
#include "platform/kit/kit.h"

namespace game {

void FlipPages(Game& g) {
  auto& kit = g.machine.kit();
  auto& w = g.world;
  w.PageToggle += 1;
  if (w.PageToggle == 1) {
    kit.SetDrawPage(1);
    kit.ShowPage(0, 0, 0);
  }
  if (w.PageToggle > 1) {
    w.PageToggle = 0;
    kit.SetDrawPage(0);
    kit.ShowPage(0, 0, 1);
  }
}

}  // namespace game
