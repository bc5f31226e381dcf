#include "backroom/backroom.h"
#include "shell/game.h"

namespace game {

void UpdateBackMouse(Game&) {}

void UpdateFrontMouse(Game&) {}

}  // namespace game
