#include "game/volume.h"

#include "game/game.h"
#include "platform/kit/rounding.h"

namespace game {

void ApplyVolumeLevel(Game& g, float level) {
  const int volume = kit::RoundToKit(level + 6);
  SetMasterVolume(g.machine, g.driver, volume, volume);
}

}  // namespace game
