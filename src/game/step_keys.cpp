#include "game/step_keys.h"

#include "game/game.h"

namespace game {

bool IsKey(const Game& g, char c) { return g.CurrentKey.size() == 1 && g.CurrentKey[0] == c; }

void ApplyEnterKey(Game& g) {
  if (IsKey(g, '\r') && g.world.HeroAction == 0) g.world.HeroAction = 2;
}

// A key that is not one character long becomes its last character (the scan code
// of an extended key), so an ordinary key such as "M" (77) is never an arrow.
void ApplyArrowKeys(Game& g) {
  auto& key = g.CurrentKey;
  if (key.size() == 1) return;
  if (key.empty()) return;
  key = key.substr(key.size() - 1);
  auto& w = g.world;
  switch (static_cast<unsigned char>(key[0])) {
    case 77:
      w.MoveRequest = 1;
      break;
    case 75:
      w.MoveRequest = 2;
      break;
    case 80:
      w.MoveRequest = 3;
      break;
    case 72:
      w.MoveRequest = 4;
      break;
    default:
      break;
  }
}

void ApplyStepKey(Game& g) {
  ApplyEnterKey(g);
  ApplyArrowKeys(g);
}

void ReadStepKey(Game& g) {
  g.CurrentKey = g.machine.PollKey();
  ApplyStepKey(g);
}

}  // namespace game
