#include "backroom/backroom.h"
#include "shell/game.h"

namespace game {

void UpdateCheese(Game&) {}

}  // namespace game
