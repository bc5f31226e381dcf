#include "game/sprites.h"

#include "game/game.h"
#include "platform/kit/kit.h"
#include "platform/kit/rounding.h"

namespace game {

void PutBankSprite(Game& g, Bank bank, uint32_t offset, float x, float y) {
  g.machine.kit().PutSprite(1, kTransparentColour, kit::RoundToKit(x), kit::RoundToKit(y),
                            Frame(g.banks, bank, offset));
}

void DrawHeroFrameAt(Game& g, float x, uint32_t frame) {
  PutBankSprite(g, Bank::Large, frame, x, g.world.HeroY + 300);
}

void DrawHeroFrame(Game& g, uint32_t frame) { DrawHeroFrameAt(g, g.world.HeroX + 400, frame); }

void PutSmallImage(Game& g, uint32_t offset, float x, float y) {
  PutBankSprite(g, Bank::Small, offset, x, y);
}

}  // namespace game
