// Sprites as every block draws them: colour 60 is transparent, coordinates are
// rounded as the kit rounds, the hero's sets have three frames.
#pragma once

#include <cstdint>

#include "graphics/banks.h"

namespace game {
struct Game;

inline constexpr int kTransparentColour = 60;

// Byte offsets of the three frames of a hero set in LargeImageBank.
inline constexpr uint32_t kHeroFrame1 = 0;
inline constexpr uint32_t kHeroFrame2 = 9300;
inline constexpr uint32_t kHeroFrame3 = 20600;

// The image at a byte offset of a bank as a sprite at (x, y) on the draw page.
void PutBankSprite(Game& g, Bank bank, uint32_t offset, float x, float y);
// A frame of the hero's set at (x, HeroY + 300).
void DrawHeroFrameAt(Game& g, float x, uint32_t frame);
// A frame of the hero's set at his place, (HeroX + 400, HeroY + 300).
void DrawHeroFrame(Game& g, uint32_t frame);
// A single picture of the small bank (a roll, the cake, a cheese).
void PutSmallImage(Game& g, uint32_t offset, float x, float y);

}  // namespace game
