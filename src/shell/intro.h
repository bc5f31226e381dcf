// The animated intro in 320x200: two pictures grow, stand and sink with the wind.
#pragma once

namespace game {
struct Game;

// Runs until a key is pressed (the key is used up) or the second picture has sunk.
void RunIntro(Game& g);

}  // namespace game
