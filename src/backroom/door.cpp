#include "backroom/backroom.h"
#include "shell/game.h"

namespace game {

void RunStoreroomDoor(Game&) {}

}  // namespace game
