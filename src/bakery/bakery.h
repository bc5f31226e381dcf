// The bakery's activities: blocks of the game step, each testing its own condition
// on the world state.
#pragma once

namespace game {
struct Game;
struct WorldState;

void RedrawRollStrip(Game& g);    // roll strip redraw (RollStripDirty)
void StepOvenFlicker(Game& g);    // the oven's two pictures in turn, room 0
void UpdateBroomCorner(Game& g);  // broom taken or put back (HeldItem 1 or 3)
void WalkIntoBakery(Game& g);     // passage walk from the back room
void RunReturnEvent(Game& g);     // pictures of the first return into the bakery
void RunOvenSequence(Game& g);    // baking at the oven (BakeRequest)
void WalkIntoBackRoom(Game& g);   // passage walk into the back room
void StepCustomerClock(Game& g);
void StepCustomerVisit(Game& g);  // customers at the window, the first-visit story
void UpdateRoaches(Game& g);      // the swarm; may run the overrun ending

// The swarm before the game's first step: slot 0 emerging at (500, 250), the other
// slots waiting at (420, 240 + 20 i). Part of the game set-up.
void PlaceRoaches(WorldState& w);

// Four cockroaches walking when the next one is due: the story in 320x200, then the
// closing sequence.
[[noreturn]] void RunOverrunEnding(Game& g);

}  // namespace game
