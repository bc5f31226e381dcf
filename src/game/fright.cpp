#include "game/fright.h"

#include "game/game.h"
#include "game/scene.h"

namespace game {

void EndStartleScene(Game& g) {
  auto& w = g.world;
  TraceScene(g, "startle", "end");
  w.StartleCycle = 0;
  w.StartleFrame = 0;
  w.HeroAction = 0;
  w.WalkPhase = 4;
  w.FrontCheeseHit = 0;
  w.BackCheeseHit = 0;
}

void FreeHero(Game& g) {
  auto& w = g.world;
  // Left running, the scene's counters would keep the sweep from ever running again
  // and a cheese hit of a fright long over would count towards the lost game. A
  // fright set in this very step whose scene has not run yet has nothing to end.
  if (w.HeroAction == 1 && (w.StartleFrame != 0 || w.StartleCycle != 0)) {
    EndStartleScene(g);
  } else {
    w.HeroAction = 0;
  }
}

}  // namespace game
