#include "backroom/backroom.h"
#include "shell/game.h"

namespace game {

void EraseDanglerThread(Game&) {}

void CheckDanglerFright(Game&) {}

void UpdateDangler(Game&) {}

}  // namespace game
