#include "backroom/backroom.h"
#include "shell/game.h"

namespace game {

void RunStartleScene(Game&) {}

}  // namespace game
