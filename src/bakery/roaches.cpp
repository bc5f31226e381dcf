#include "bakery/bakery.h"
#include "shell/game.h"

namespace game {

void UpdateRoaches(Game&) {}

}  // namespace game
