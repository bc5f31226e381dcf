#include "backroom/backroom.h"
#include "shell/game.h"

namespace game {

void SweepBroom(Game&) {}

}  // namespace game
