#include "backroom/backroom.h"
#include "backroom/sprites.h"
#include "platform/dos/timer.h"
#include "platform/kit/kit.h"
#include "platform/machine.h"
#include "shell/exit_sequence.h"
#include "shell/game.h"

namespace game {

// Three pictures of the opening door over 30 frames, no sound, no key read; then
// the closing sequence ends the program.
void RunStoreroomDoor(Game& g) {
  auto& w = g.world;
  if (w.StoreroomKey != 2) return;
  auto& kit = g.machine.kit();
  TraceScene(g, "door", "begin");
  w.SequenceFrame = 0;
  kit.SetDrawPage(0);
  kit.ShowPage(0, 0, 0);
  for (;;) {
    const float now = g.machine.Timer();
    if (!(dos::SecondsElapsed(now, w.DoorTickTime) > 0.1f)) continue;
    w.DoorTickTime = now;
    w.SequenceFrame += 1;
    if (w.SequenceFrame == 2) kit.ShowPcx(1, 184, 97, "dane/drzwi0.pcx");
    if (w.SequenceFrame == 5) kit.ShowPcx(1, 184, 97, "dane/drzwi1.pcx");
    if (w.SequenceFrame == 7) kit.ShowPcx(1, 184, 97, "dane/drzwi2.pcx");
    if (w.SequenceFrame == 30) break;
  }
  TraceScene(g, "door", "end");
  ExitSequence(g);
}

}  // namespace game
