#include "backroom/backroom.h"
#include "shell/game.h"

namespace game {

void PulseEmptyBasket(Game&) {}

void FlyRoll(Game&) {}

void ThrowRoll(Game&) {}

}  // namespace game
