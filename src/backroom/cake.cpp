#include "backroom/backroom.h"
#include "shell/game.h"

namespace game {

void UpdateCakeThrow(Game&) {}

void CheckFlightTimeout(Game&) {}

void UpdateCakeCarrying(Game&) {}

}  // namespace game
