// The set-up of a game: the bakery on both pages and the first values of the world.
#pragma once

namespace game {
struct Game;

// The bakery on both pages, the stored background rectangles and the first values
// of the world; MusicTimer, MusicTurn and HighlightLevel go on as the menu left them.
void SetUpGame(Game& g);

}  // namespace game
