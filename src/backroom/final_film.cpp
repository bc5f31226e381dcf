#include "backroom/backroom.h"
#include "shell/exit_sequence.h"
#include "shell/game.h"

namespace game {

void RunFinalFilm(Game& g) { ExitSequence(g); }

}  // namespace game
