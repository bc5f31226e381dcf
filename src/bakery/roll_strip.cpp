#include "bakery/bakery.h"
#include "game/game.h"
#include "game/roll_icons.h"
#include "platform/kit/kit.h"

namespace game {

// The strip was changed on the other page in the step before; this step's page gets
// the same icons (and, in the bakery, the basket for a full or an empty strip).
void RedrawRollStrip(Game& g) {
  auto& w = g.world;
  if (w.RollStripDirty != 1) return;
  auto& kit = g.machine.kit();
  w.RollStripDirty = 0;
  kit.RestoreRect(1, 0, 0, w.RollStripRect);
  DrawRollIcons(g);
  if (w.CurrentRoom == 0) {
    if (w.RollsUsed > 119) kit.ShowPcx(1, 402, 0, "dane/BULKI.pcx");
    if (w.RollsUsed < 1) kit.ShowPcx(1, 402, 0, "dane/BULKI1.pcx");
  }
  // The empty-basket pulse of colour 255 starts again from dark.
  w.HighlightLevel = 4;
}

}  // namespace game
