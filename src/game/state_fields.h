// The one list of WorldState's fields by their code names, for the step trace.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/world_state.h"
#include "platform/trace.h"

namespace game {

// Calls visit(name, field) for every field of the record, in declaration order;
// the fields of a CheeseThrow are named "BackCheese.Progress" and so on.
template <class State, class Visit>
void ForEachWorldField(State& w, Visit&& visit) {
  visit("HeroX", w.HeroX);
  visit("HeroY", w.HeroY);
  visit("CurrentRoom", w.CurrentRoom);
  visit("HeroFacing", w.HeroFacing);
  visit("MoveRequest", w.MoveRequest);
  visit("WalkPhase", w.WalkPhase);
  visit("HeroAction", w.HeroAction);
  visit("HeldItem", w.HeldItem);
  visit("StepSoundPlayed", w.StepSoundPlayed);
  visit("StepTimer", w.StepTimer);
  visit("PageToggle", w.PageToggle);
  visit("MusicTimer", w.MusicTimer);
  visit("MusicTurn", w.MusicTurn);
  visit("MusicArmed", w.MusicArmed);
  visit("HighlightLevel", w.HighlightLevel);
  visit("SequenceFrame", w.SequenceFrame);
  visit("SequenceTickTime", w.SequenceTickTime);
  visit("SequenceRepeats", w.SequenceRepeats);
  visit("RollsUsed", w.RollsUsed);
  visit("RollStripDirty", w.RollStripDirty);
  visit("BakeRequest", w.BakeRequest);
  visit("OvenFlickerPhase", w.OvenFlickerPhase);
  visit("SweepRepeats", w.SweepRepeats);
  visit("RoachState", w.RoachState);
  visit("RoachX", w.RoachX);
  visit("RoachY", w.RoachY);
  visit("RoachStage", w.RoachStage);
  visit("RoachTurnTimer", w.RoachTurnTimer);
  visit("RoachDeadTime", w.RoachDeadTime);
  visit("RoachStepX", w.RoachStepX);
  visit("RoachStepY", w.RoachStepY);
  visit("RoachTop", w.RoachTop);
  visit("RoachStartDelay", w.RoachStartDelay);
  visit("RoachSpawnTimer", w.RoachSpawnTimer);
  visit("RoachEmergeTick", w.RoachEmergeTick);
  visit("RoachSpinAngle", w.RoachSpinAngle);
  visit("FirstSlotDone", w.FirstSlotDone);
  visit("CustomerClock", w.CustomerClock);
  visit("ShortVisit", w.ShortVisit);
  visit("PassageOpen", w.PassageOpen);
  visit("PassageWalkTickTime", w.PassageWalkTickTime);
  visit("ReturnEvent", w.ReturnEvent);
  visit("ReturnEventTimer", w.ReturnEventTimer);
  visit("ThrowStep", w.ThrowStep);
  visit("RollLaunched", w.RollLaunched);
  visit("RollFlight", w.RollFlight);
  visit("RollX", w.RollX);
  visit("RollBaseY", w.RollBaseY);
  visit("RollOffsetY", w.RollOffsetY);
  visit("RollRising", w.RollRising);
  visit("RollApex", w.RollApex);
  visit("RollSpeed", w.RollSpeed);
  visit("RollBraking", w.RollBraking);
  visit("PulseFalling", w.PulseFalling);
  visit("SweepStep", w.SweepStep);
  visit("DanglerY", w.DanglerY);
  visit("DanglerMotion", w.DanglerMotion);
  visit("DanglerRest", w.DanglerRest);
  visit("DanglerWait", w.DanglerWait);
  visit("DanglerErase", w.DanglerErase);
  visit("StartleFrame", w.StartleFrame);
  visit("StartleCycle", w.StartleCycle);
  visit("CakeState", w.CakeState);
  visit("CakeX", w.CakeX);
  visit("CakeY", w.CakeY);
  visit("CakeDirection", w.CakeDirection);
  visit("CakeFlying", w.CakeFlying);
  visit("CakeRedraw", w.CakeRedraw);
  visit("CakeDepth", w.CakeDepth);
  visit("FlightSteps", w.FlightSteps);
  visit("BackMouseStep", w.BackMouseStep);
  visit("BackMouseReturning", w.BackMouseReturning);
  visit("BackMouseStunned", w.BackMouseStunned);
  visit("BackMouseStunSteps", w.BackMouseStunSteps);
  visit("FrontMouseStep", w.FrontMouseStep);
  visit("FrontMouseStunned", w.FrontMouseStunned);
  visit("FrontMouseStunSteps", w.FrontMouseStunSteps);
  visit("BothStunnedSteps", w.BothStunnedSteps);
  visit("StoreroomKey", w.StoreroomKey);
  visit("DoorTickTime", w.DoorTickTime);
  for (auto [prefix, cheese] : {std::pair{"BackCheese.", &w.BackCheese},
                                std::pair{"FrontCheese.", &w.FrontCheese}}) {
    const std::string p = prefix;
    visit(p + "StartX", cheese->StartX);
    visit(p + "StartY", cheese->StartY);
    visit(p + "TargetX", cheese->TargetX);
    visit(p + "TargetY", cheese->TargetY);
    visit(p + "Span", cheese->Span);
    visit(p + "DirY", cheese->DirY);
    visit(p + "Progress", cheese->Progress);
    visit(p + "OffsetX", cheese->OffsetX);
    visit(p + "InFlight", cheese->InFlight);
    visit(p + "ThrownThisCycle", cheese->ThrownThisCycle);
  }
  visit("FrontCheeseHit", w.FrontCheeseHit);
  visit("BackCheeseHit", w.BackCheeseHit);
  visit("FilmLoopA", w.FilmLoopA);
  visit("FilmLoopB", w.FilmLoopB);
  visit("OvenRectA", w.OvenRectA);
  visit("OvenRectB", w.OvenRectB);
  visit("FloorRect", w.FloorRect);
  visit("TopStripRect", w.TopStripRect);
  visit("FloorRectLeft", w.FloorRectLeft);
  visit("FloorRectRight", w.FloorRectRight);
  visit("RollStripRect", w.RollStripRect);
}

// Every field as a trace value: numbers, arrays as arrays.
std::vector<std::pair<std::string, platform::TraceValue>> WorldStateFields(const WorldState& w);

}  // namespace game
