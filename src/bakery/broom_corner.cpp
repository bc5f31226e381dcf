#include "bakery/bakery.h"
#include "shell/game.h"

namespace game {

void UpdateBroomCorner(Game&) {}

}  // namespace game
