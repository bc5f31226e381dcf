#include "game/settings_on_quit.h"

#include "game/game.h"
#include "game/settings.h"
#include "platform/stop.h"

namespace game {

void SaveSettingsOnQuit(Game& g, const std::function<void()>& body) {
  try {
    body();
  } catch (const platform::Stop& stop) {
    if (stop.from_outside() && g.settings_read) WriteSettings(g.machine, g.settings);
    throw;
  }
}

}  // namespace game
