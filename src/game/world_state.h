// WorldState: every variable of the game world, one record for the whole game.
// All fields are 32-bit floats holding whole numbers (flags 1/0) unless noted;
// everything that the game set-up does not set starts at 0.
#pragma once

#include <array>
#include <cstdint>

namespace game {

inline constexpr int kRoachSlots = 11;

// A mouse's piece of cheese in flight.
struct CheeseThrow {
  float StartX = 0, StartY = 0, TargetX = 0, TargetY = 0, Span = 0, DirY = 0;
  float Progress = 0, OffsetX = 0, InFlight = 0, ThrownThisCycle = 0;
};

struct WorldState {
  // The hero and the main loop.
  float HeroX = 0, HeroY = 0, CurrentRoom = 0, HeroFacing = 0, MoveRequest = 0, WalkPhase = 0;
  float HeroAction = 0, HeldItem = 0, StepSoundPlayed = 0;
  float StepTimer = 0, PageToggle = 0, MusicTimer = 0, MusicTurn = 0, MusicArmed = 0;
  float HighlightLevel = 0;
  float SequenceFrame = 0, SequenceTickTime = 0, SequenceRepeats = 0;

  // Rolls, oven, broom corner.
  float RollsUsed = 0, RollStripDirty = 0, BakeRequest = 0, OvenFlickerPhase = 0, SweepRepeats = 0;

  // Cockroaches.
  std::array<float, kRoachSlots> RoachState{}, RoachX{}, RoachY{}, RoachStage{}, RoachTurnTimer{},
      RoachDeadTime{};
  std::array<int16_t, kRoachSlots> RoachStepX{}, RoachStepY{};  // 16-bit
  float RoachTop = 0, RoachStartDelay = 0, RoachSpawnTimer = 0, RoachEmergeTick = 0;
  float RoachSpinAngle = 0, FirstSlotDone = 0;

  // Customers, rooms and passage.
  float CustomerClock = 0, ShortVisit = 0, PassageOpen = 0, PassageWalkTickTime = 0;
  float ReturnEvent = 0, ReturnEventTimer = 0;

  // Thrown rolls.
  float ThrowStep = 0, RollLaunched = 0, RollFlight = 0, RollX = 0, RollBaseY = 0, RollOffsetY = 0;
  float RollRising = 0, RollApex = 0, RollSpeed = 0, RollBraking = 0, PulseFalling = 0;

  // Broom sweeping.
  float SweepStep = 0;

  // The dangler and the startled hero.
  float DanglerY = 0, DanglerMotion = 0, DanglerRest = 0, DanglerWait = 0, DanglerErase = 0;
  float StartleFrame = 0, StartleCycle = 0;

  // The cake.
  float CakeState = 0, CakeX = 0, CakeY = 0, CakeDirection = 0, CakeFlying = 0, CakeRedraw = 0;
  float CakeDepth = 0, FlightSteps = 0;

  // The back-room mice, the key and the door.
  float BackMouseStep = 0, BackMouseReturning = 0, BackMouseStunned = 0, BackMouseStunSteps = 0;
  float FrontMouseStep = 0, FrontMouseStunned = 0, FrontMouseStunSteps = 0, BothStunnedSteps = 0;
  float StoreroomKey = 0, DoorTickTime = 0;

  // Cheese.
  CheeseThrow BackCheese, FrontCheese;
  float FrontCheeseHit = 0, BackCheeseHit = 0;

  // The final film.
  float FilmLoopA = 0, FilmLoopB = 0;

  // Stored rectangles (16-bit handles of the kit's store).
  int16_t OvenRectA = 0, OvenRectB = 0, FloorRect = 0, TopStripRect = 0, FloorRectLeft = 0,
          FloorRectRight = 0, RollStripRect = 0;
};

// The thrown roll's flight ends (at the room's edge or on a squash). RollSpeed and
// RollBraking are left to the caller, so that a sideways flight keeps them for the next
// up or down one; the caller frees the hero (FreeHero).
inline void EndRollFlight(WorldState& w) {
  w.RollFlight = 0;
  w.RollOffsetY = 0;
  w.RollRising = 0;
  w.RollX = 0;
  w.RollBaseY = 0;
  w.RollApex = 0;
}

}  // namespace game
