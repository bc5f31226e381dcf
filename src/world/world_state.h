// WorldState: every variable of the game world, one record for the whole game.
// All fields are 32-bit floats holding whole numbers unless noted.
#pragma once

#include <cstdint>

namespace game {

struct WorldState {
  float HeroX = 0, HeroY = 0, CurrentRoom = 0, HeroFacing = 0, MoveRequest = 0, WalkPhase = 0;
  float HeroAction = 0, HeldItem = 0, RollsUsed = 0, RollStripDirty = 0;
  float CustomerClock = 0, MusicArmed = 0;
  float StepTimer = 0, PageToggle = 0, MusicTimer = 0, MusicTurn = 0, HighlightLevel = 0;
  float SequenceFrame = 0, SequenceTickTime = 0, SequenceRepeats = 0;
  // Stored rectangles (16-bit handles of the kit's store).
  int16_t OvenRectA = 0, OvenRectB = 0, FloorRect = 0, TopStripRect = 0, FloorRectLeft = 0,
          FloorRectRight = 0, RollStripRect = 0;
};

}  // namespace game
