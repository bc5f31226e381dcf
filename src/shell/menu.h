// The title screen: main menu and settings submenu, with their music and highlight.
#pragma once

namespace game {
struct Game;

// Runs the menu. Returns when the player starts the game; quitting ends the program
// (platform::Stop{0, "menu quit"}).
void RunMenu(Game& g);

}  // namespace game
