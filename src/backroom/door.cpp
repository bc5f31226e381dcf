#include "backroom/backroom.h"
#include "game/exit_sequence.h"
#include "game/game.h"
#include "game/scene.h"
#include "platform/kit/kit.h"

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
    WaitPast(g, w.DoorTickTime, 0.1f);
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
