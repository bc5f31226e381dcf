// The end of the hero's fright (the startle scene), shared by the scene itself and by
// everything else that hands the hero back to walking.
#pragma once

namespace game {
struct Game;

// The startle scene's ending: its counters and both cheese hits cleared, the hero
// back to walking (HeroAction 0, WalkPhase 4 reloads his walking set).
void EndStartleScene(Game& g);

// A roll's or a cake's flight has ended, or the flight time-out has run out: the
// hero is free again (HeroAction 0). A fright he is in ends with it.
void FreeHero(Game& g);

}  // namespace game
