#include "game/scene.h"

#include "game/game.h"
#include "platform/dos/timer.h"
#include "platform/trace.h"

namespace game {

void TraceScene(Game& g, std::string_view name, std::string_view phase) {
  g.machine.trace().Emit("scene", {{"name", name}, {"phase", phase}});
}

void WaitPast(Game& g, float& since, float seconds) {
  float now = g.machine.Timer();
  while (!(dos::SecondsElapsed(now, since) > seconds)) now = g.machine.Timer();
  since = now;
}

}  // namespace game
