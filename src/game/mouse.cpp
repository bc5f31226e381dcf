#include "game/mouse.h"

#include "game/game.h"
#include "platform/kit/kit.h"

namespace game {

void RearmMouse(Game& g) {
  if (g.MousePresent != 1) return;
  auto& kit = g.machine.kit();
  kit.DetectMouse();
  kit.MouseEnter();
}

}  // namespace game
