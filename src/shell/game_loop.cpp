#include "shell/game_loop.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game/scene.h"
#include "game/state_fields.h"
#include "platform/dos/timer.h"
#include "platform/machine.h"
#include "platform/options.h"
#include "platform/trace.h"
#include "shell/game_setup.h"
#include "shell/step_table.h"
#include "world/input.h"

namespace game {
namespace {

// The bakery's music in two alternating clips; from CustomerClock 6 on the clips are
// still loaded on schedule but no new one starts.
void BackgroundMusic(Game& g, float now) {
  auto& w = g.world;
  if (w.MusicArmed != g.settings.MusicSetting + 1) return;
  if (!(w.CustomerClock > -490 && w.CustomerClock < 20)) return;
  const float interval = w.CurrentRoom == 0 ? 2.4f : 3.1f;
  if (!(dos::SecondsElapsed(now, w.MusicTimer) > interval)) return;
  w.MusicTimer = now;
  w.MusicTurn += 1;
  const bool room0 = w.CurrentRoom == 0;
  if (w.MusicTurn == 1) {
    LoadClip(g, room0 ? "dane/muz1.wav" : "dane/muz3.wav");
  } else if (w.MusicTurn > 1) {
    LoadClip(g, room0 ? "dane/muz2.wav" : "dane/muz4.wav");
    w.MusicTurn = 0;
  } else {
    return;
  }
  if (w.CustomerClock < 6) StartClip(g, 5410);
}

void TraceStep(Game& g, uint64_t n) {
  auto& trace = g.machine.trace();
  if (!trace.enabled()) return;
  if (!g.machine.options().trace_state) {
    trace.Emit("step", {{"n", n}});
    return;
  }
  std::vector<std::pair<std::string, platform::TraceValue>> fields;
  fields.emplace_back("n", platform::TraceValue(n));
  for (auto& field : WorldStateFields(g.world)) fields.push_back(std::move(field));
  trace.Emit("step", fields);
}

}  // namespace

void RunGame(Game& g) {
  TraceScene(g, "game", "begin");
  SetUpGame(g);
  uint64_t steps = 0;
  for (;;) {
    // One timer reading per pass, taken before the keyboard: a key that comes with a
    // new tick is then read by the pass, not lost to the step's own read.
    const float now = g.machine.Timer();
    ReadPassInput(g);  // Esc ends the game here, through the closing sequence
    BackgroundMusic(g, now);
    if (!(dos::SecondsElapsed(now, g.world.StepTimer) > 0.1f)) continue;
    g.world.StepTimer = now;
    TraceStep(g, ++steps);
    RunStep(g);
  }
}

}  // namespace game
