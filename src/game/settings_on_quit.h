// The player's settings kept when the program is ended from outside: the window
// closed, or SIGINT, SIGTERM or SIGHUP. The menu saves them only when the main menu
// is shown, so a change made in the settings screen would be lost otherwise.
#pragma once

#include <functional>

namespace game {

struct Game;

// Runs the body. A window close or stop signal passing through (a platform::Stop
// from outside) writes the current settings as the menu does, once they have been
// read at start-up, and goes on up.
void SaveSettingsOnQuit(Game& g, const std::function<void()>& body);

}  // namespace game
