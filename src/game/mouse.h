// The mouse after a mode change.
#pragma once

namespace game {
struct Game;

// A mode change ends the mouse driver's tracking; when a mouse is present the game
// detects it again and lets it enter, and goes on using it.
void RearmMouse(Game& g);

}  // namespace game
