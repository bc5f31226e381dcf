#include "bakery/bakery.h"
#include "shell/game.h"

namespace game {

void WalkIntoBakery(Game&) {}

void RunReturnEvent(Game&) {}

void WalkIntoBackRoom(Game&) {}

}  // namespace game
