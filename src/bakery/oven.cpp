#include "bakery/bakery.h"
#include "shell/game.h"

namespace game {

void StepOvenFlicker(Game&) {}

void RunOvenSequence(Game&) {}

}  // namespace game
