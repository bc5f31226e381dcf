#include "game/exit_sequence.h"

#include "game/game.h"
#include "game/scene.h"
#include "platform/kit/kit.h"
#include "platform/stop.h"

namespace game {

void ExitSequence(Game& g) {
  auto& kit = g.machine.kit();
  auto& w = g.world;
  // The scenes that run in the game's steps end with the game.
  if (w.StartleFrame != 0 || w.StartleCycle != 0) TraceScene(g, "startle", "end");
  if (w.ReturnEvent > 0 && w.ReturnEvent < 8 && w.ReturnEventTimer > 19)
    TraceScene(g, "return", "end");
  TraceScene(g, "game", "end");
  TraceScene(g, "closing", "begin");
  // In 320x200 (after the overrun ending or the final film) the kit refuses this
  // clip rectangle and only the top-left quarter of each picture is shown.
  kit.SetClipRect(0, 0, 639, 479);
  kit.SetDrawPage(0);
  kit.ShowPage(0, 0, 0);
  // Each picture waits for a new key press; keys already queued do not skip it.
  kit.ShowPcx(1, 0, 0, "dane/reklama.pcx");
  g.machine.WaitForKey();
  kit.ShowPcx(1, 0, 0, "dane/reklama2.pcx");
  g.machine.WaitForKey();
  for (int16_t handle : {w.OvenRectA, w.OvenRectB, w.FloorRect, w.TopStripRect, w.FloorRectLeft,
                         w.FloorRectRight, w.RollStripRect}) {
    kit.FreeRect(handle);
  }
  CloseClipChannel(g.machine, g.clips);
  TraceScene(g, "closing", "end");
  throw platform::Stop{0, "closing done"};
}

}  // namespace game
