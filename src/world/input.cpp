#include "world/input.h"

#include "game/exit_sequence.h"
#include "game/game.h"
#include "game/step_keys.h"
#include "platform/kit/kit.h"

namespace game {
namespace {

// The Space actions: what the hero uses depends on where he stands and faces. Each
// row sees the state the rows before it left; all bounds are strict.
void SpaceActions(Game& g) {
  if (!IsKey(g, ' ')) return;
  auto& w = g.world;
  const bool cake_corner = w.CurrentRoom == 1 && w.HeroX < -250 && w.HeroY > -120 &&
                           w.HeroY < -20 && w.HeroFacing == 1;
  if (cake_corner && w.CakeState == 0) w.CakeState = 1;
  if (cake_corner && w.CakeState == 11) w.CakeState = 1;
  if (w.CurrentRoom == 1 && w.HeroX > -230 && w.HeroX < -140 && w.HeroY < -100 &&
      w.HeroFacing == 3 && w.StoreroomKey == 1) {
    w.StoreroomKey = 2;
  }
  const bool at_oven = w.CurrentRoom == 0 && w.HeroX > -130 && w.HeroX < -30 && w.HeroY < -110 &&
                       w.HeroFacing == 3;
  if (at_oven && w.RollsUsed > 0) w.BakeRequest = 1;
  if (at_oven && w.HeldItem == 2) w.BakeRequest = 1;
  const bool at_broom =
      w.CurrentRoom == 0 && w.HeroX < -140 && w.HeroY > 20 && w.HeroFacing == 1;
  if (at_broom && w.HeldItem == 0 && w.ReturnEvent == 0) w.HeldItem = 1;
  if (at_broom && w.HeldItem == 2 && w.ReturnEvent == 0) w.HeldItem = 3;
}

// The mouse as a small stick: a push past an edge asks for one step that way and
// puts the mouse back on that edge, centred on the other axis.
void MouseStick(Game& g) {
  auto& kit = g.machine.kit();
  auto& w = g.world;
  if (g.MouseX < 2) {
    w.MoveRequest = 2;
    g.MouseX = 2;
    kit.SetMousePos(2, 10);
  }
  if (g.MouseX > 20) {
    w.MoveRequest = 1;
    g.MouseX = 20;
    kit.SetMousePos(20, 10);
  }
  if (g.MouseY < 2) {
    w.MoveRequest = 4;
    g.MouseY = 2;
    kit.SetMousePos(10, 2);
  }
  if (g.MouseY > 20) {
    w.MoveRequest = 3;
    g.MouseY = 20;
    kit.SetMousePos(10, 20);
  }
}

}  // namespace

void ReadPassInput(Game& g) {
  const bool mouse = g.MousePresent == 1;
  g.CurrentKey = g.machine.PollKey();
  if (mouse) g.machine.kit().ReadMouse(g.MouseX, g.MouseY, g.MouseButtons);
  if (mouse && (g.MouseButtons & 2) != 0) g.CurrentKey.assign(1, ' ');
  SpaceActions(g);
  ApplyEnterKey(g);
  if (mouse && g.world.HeroAction == 0 && (g.MouseButtons & 1) != 0) g.world.HeroAction = 2;
  if (mouse) MouseStick(g);
  ApplyArrowKeys(g);
  // Tested after the arrows: an extended key with scan code 27 counts as Esc too.
  if (IsKey(g, '\x1b')) ExitSequence(g);
}

}  // namespace game
