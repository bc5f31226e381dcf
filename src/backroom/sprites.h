// Drawing helpers shared by the back-room blocks: the hero's three-frame sets, the
// small bank's single pictures, and the trace marks around blocking scenes.
#pragma once

#include <cstdint>

#include "platform/kit/kit.h"
#include "platform/kit/rounding.h"
#include "platform/trace.h"
#include "shell/game.h"

namespace game {

// Byte offsets of the three frames of a hero set in LargeImageBank.
inline constexpr uint32_t kHeroFrame1 = 0;
inline constexpr uint32_t kHeroFrame2 = 9300;
inline constexpr uint32_t kHeroFrame3 = 20600;
inline constexpr int kTransparentColour = 60;

// A frame of the hero's set at (x, HeroY + 300).
inline void DrawHeroFrameAt(Game& g, float x, uint32_t frame) {
  g.machine.kit().PutSprite(1, kTransparentColour, kit::RoundToKit(x),
                            kit::RoundToKit(g.world.HeroY + 300),
                            Frame(g.banks, Bank::Large, frame));
}

// A frame of the hero's set at his place, (HeroX + 400, HeroY + 300).
inline void DrawHeroFrame(Game& g, uint32_t frame) {
  DrawHeroFrameAt(g, g.world.HeroX + 400, frame);
}

inline void PutSmallImage(Game& g, uint32_t offset, float x, float y) {
  g.machine.kit().PutSprite(1, kTransparentColour, kit::RoundToKit(x), kit::RoundToKit(y),
                            Frame(g.banks, Bank::Small, offset));
}

inline void TraceScene(Game& g, const char* name, const char* phase) {
  g.machine.trace().Emit("scene", {{"name", name}, {"phase", phase}});
}

}  // namespace game
