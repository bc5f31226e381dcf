#include "game/fright.h"

#include "game/game.h"
#include "platform/trace.h"

namespace game {

void EndStartleScene(Game& g) {
  auto& w = g.world;
  // A fright set in this very step and freed before its scene ran has no begin.
  if (w.StartleFrame != 0 || w.StartleCycle != 0)
    g.machine.trace().Emit("scene", {{"name", "startle"}, {"phase", "end"}});
  w.StartleCycle = 0;
  w.StartleFrame = 0;
  w.HeroAction = 0;
  w.WalkPhase = 4;
  w.FrontCheeseHit = 0;
  w.BackCheeseHit = 0;
}

void FreeHero(Game& g) {
  // Left running, the scene's counters would keep the sweep from ever running again
  // and a cheese hit of a fright long over would count towards the lost game.
  if (g.world.HeroAction == 1) {
    EndStartleScene(g);
  } else {
    g.world.HeroAction = 0;
  }
}

}  // namespace game
