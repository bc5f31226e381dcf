#include "bakery/bakery.h"
#include "shell/game.h"

namespace game {

void StepCustomerClock(Game&) {}

void StepCustomerVisit(Game&) {}

}  // namespace game
