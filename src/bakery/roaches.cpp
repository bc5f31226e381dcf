#include <cmath>

#include "bakery/bakery.h"
#include "game/fright.h"
#include "game/game.h"
#include "game/sprites.h"
#include "game/step_keys.h"
#include "platform/kit/kit.h"
#include "platform/kit/rounding.h"

namespace game {
namespace {

// Byte offsets of the cockroach pictures in the medium bank.
constexpr uint32_t kWalkA = 0;
constexpr uint32_t kWalkB = 11500;
constexpr uint32_t kEmerging[5] = {0, 9200, 6900, 4600, 2300};  // by stage 1..4
constexpr uint32_t kRotated = 20000;                            // work areas
constexpr uint32_t kShrunk = 26000;

// Restoring the three floor rectangles erases everything that moved on this page.
void EraseFloor(Game& g) {
  auto& kit = g.machine.kit();
  auto& w = g.world;
  kit.RestoreRect(1, 240, 230, w.FloorRect);
  kit.RestoreRect(1, 240, 175, w.FloorRectLeft);
  kit.RestoreRect(1, 390, 175, w.FloorRectRight);
}

void DrawRoach(Game& g, size_t i, uint32_t offset) {
  PutBankSprite(g, Bank::Medium, offset, g.world.RoachX[i], g.world.RoachY[i]);
}

// 0, 1 or 2, halves to the even neighbour: 0 and 2 a quarter of the time each.
int16_t RandomStep(Game& g) {
  return static_cast<int16_t>(std::nearbyint(2.0f * RandomFraction(g)));
}

bool Hittable(float state) { return state == 1 || state == 2; }

void Squash(WorldState& w, size_t i) {
  w.RoachState[i] = 3;
  w.RoachStage[i] = 16;
  w.RoachDeadTime[i] = 0;
  w.RoachSpawnTimer = 0;
}

bool InRollBox(const WorldState& w, size_t i) {
  const float y = w.RollBaseY + w.RollOffsetY;
  return w.RollX > w.RoachX[i] + 10 && w.RollX < w.RoachX[i] + 90 && y > w.RoachY[i] - 30 &&
         y < w.RoachY[i] + 40;
}

// The sweep's reach for the hero's facing, on RoachX + 30 and RoachY.
bool InBroomBox(const WorldState& w, size_t i) {
  const float x = w.RoachX[i] + 30;
  const float y = w.RoachY[i];
  const float hx = w.HeroX, hy = w.HeroY;
  auto inside = [&](float x1, float x2, float y1, float y2) {
    return x > hx + x1 && x < hx + x2 && y > hy + y1 && y < hy + y2;
  };
  if (w.HeroFacing == 0) return inside(480, 520, 370, 400);
  if (w.HeroFacing == 1) return inside(310, 350, 370, 400);
  if (w.HeroFacing == 3) return inside(400, 460, 300, 350);
  if (w.HeroFacing == 2) return inside(400, 470, 410, 450);
  return false;
}

// Every 11th visit the slot picks new random steps; a walking one takes them,
// kept to the floor.
void Wander(Game& g, size_t i) {
  auto& w = g.world;
  w.RoachTurnTimer[i] += 1;
  if (w.RoachTurnTimer[i] > 10) {
    w.RoachStepX[i] = RandomStep(g);
    w.RoachStepY[i] = RandomStep(g);
    w.RoachTurnTimer[i] = 0;
  }
  if (w.RoachState[i] == 2) {
    if (w.RoachStepX[i] == 1) w.RoachX[i] -= 5;
    if (w.RoachStepX[i] == 2) w.RoachX[i] += 5;
    w.RoachX[i] = std::fmin(std::fmax(w.RoachX[i], 250.0f), 500.0f);
    if (w.RoachStepY[i] == 1) w.RoachY[i] -= 5;
    if (w.RoachStepY[i] == 2) w.RoachY[i] += 5;
    w.RoachY[i] = std::fmin(std::fmax(w.RoachY[i], 250.0f), 370.0f);
  }
}

// The spawn clock counts once per step (at the step's first visit); when it runs out
// with the first four slots walking the bakery is overrun, else one more slot opens.
void SpawnOrOverrun(Game& g) {
  auto& w = g.world;
  if (w.FirstSlotDone == 0) {
    w.RoachSpawnTimer += 1;
    w.FirstSlotDone = 1;
  }
  if (w.RoachSpawnTimer > 60 && w.RoachState[0] == 2 && w.RoachState[1] == 2 &&
      w.RoachState[2] == 2 && w.RoachState[3] == 2) {
    RunOverrunEnding(g);
  }
  if (w.RoachSpawnTimer > 60) {
    // Slot 4 may be marked, but RoachTop is held at 3 before the next loop.
    w.RoachTop += 1;
    w.RoachState[static_cast<size_t>(w.RoachTop)] = 1;
    w.RoachSpawnTimer = 0;
  }
}

// Emerging through stages 1 to 4, then walking in two pictures; the first visit of
// the step erases the floor first.
void EmergeAndWalk(Game& g, size_t i) {
  auto& w = g.world;
  w.RoachEmergeTick += 1;
  if (w.RoachStage[i] < 12 && w.RoachEmergeTick > 1 && w.RoachState[i] == 1) {
    w.RoachStage[i] += 1;
    w.RoachEmergeTick = 0;
  }
  if (i == 0) EraseFloor(g);
  const float stage = w.RoachStage[i];
  if (stage >= 1 && stage <= 4) DrawRoach(g, i, kEmerging[static_cast<size_t>(stage)]);
  if (w.RoachState[i] == 2) w.RoachStage[i] += 1;
  if (w.RoachStage[i] > 4 && w.RoachStage[i] < 8) {
    DrawRoach(g, i, kWalkA);
    w.RoachState[i] = 2;
  }
  if (w.RoachStage[i] > 7 && w.RoachStage[i] < 10) {
    DrawRoach(g, i, kWalkB);
    w.RoachState[i] = 2;
  }
  if (w.RoachStage[i] > 8 && w.RoachState[i] == 2) w.RoachStage[i] = 5;
}

// Squashed: it spins and shrinks for 20 visits and is back out at the same place
// once it has been dead 61 visits.
void Squashed(Game& g, size_t i) {
  auto& w = g.world;
  auto& kit = g.machine.kit();
  if (w.RoachStage[i] > 15 && w.RoachDeadTime[i] > 60) {
    w.RoachStage[i] = 0;
    w.RoachDeadTime[i] = 0;
    w.RoachState[i] = 1;
  }
  if (w.RoachStage[i] > 15 && w.RoachState[i] == 3) w.RoachDeadTime[i] += 1;
  if (w.RoachStage[i] > 15 && w.RoachDeadTime[i] < 20) {
    w.RoachSpinAngle += 40;
    if (w.RoachSpinAngle > 360) w.RoachSpinAngle = 40;
    const auto& banks = g.banks;
    kit.RotateImage(kit::RoundToKit(w.RoachSpinAngle), 60, Frame(banks, Bank::Medium, kWalkA),
                    Area(banks, Bank::Medium, kRotated, kShrunk));
    kit.ResizeImage(
        kit::RoundToKit(60 - 2 * w.RoachDeadTime[i]), kit::RoundToKit(40 - 2 * w.RoachDeadTime[i]),
        Area(banks, Bank::Medium, kRotated, kShrunk), Frame(banks, Bank::Medium, kShrunk));
    DrawRoach(g, i, kShrunk);
  }
}

// A walking cockroach at the hero's feet startles him and is put back mid-floor;
// when the first three are all squashed, they and RoachTop start from 0 again.
void MeetHero(WorldState& w, size_t i) {
  if (w.RoachY[i] > w.HeroY + 360 && w.RoachY[i] < w.HeroY + 420 && w.RoachX[i] < w.HeroX + 440 &&
      w.RoachX[i] > w.HeroX + 360 && w.RoachState[i] == 2) {
    w.HeroAction = 1;  // startled
    w.RoachSpawnTimer = 0;
    w.RoachX[i] = 420;
    w.RoachY[i] = 300;
  }
  if (w.RoachState[0] == 3 && w.RoachState[1] == 3 && w.RoachState[2] == 3) {
    w.RoachTop = 0;
    for (size_t k = 0; k < 3; ++k) {
      w.RoachState[k] = 0;
      w.RoachStage[k] = 0;
    }
  }
}

// A falling roll (sideways), a slowed one (up or down) or the broom's sweep squashes.
void TestHits(Game& g, size_t i) {
  auto& w = g.world;
  if (w.RollOffsetY > 50 && InRollBox(w, i) && (w.RollFlight == 1 || w.RollFlight == 2) &&
      Hittable(w.RoachState[i])) {
    Squash(w, i);
    EndRollFlight(w);
    FreeHero(g);
  }
  if (w.RollSpeed < 5 && InRollBox(w, i) && (w.RollFlight == 3 || w.RollFlight == 4) &&
      Hittable(w.RoachState[i])) {
    Squash(w, i);
    EndRollFlight(w);
    FreeHero(g);
  }
  // Only a sweep under way: one that a fright stopped leaves SweepStep at 2 or 3.
  if (w.SweepStep > 1 && w.HeldItem == 2 && w.HeroAction == 2 && Hittable(w.RoachState[i]) &&
      InBroomBox(w, i)) {
    Squash(w, i);
  }
}

// One slot's visit; each visit applies the step's key again and reads a new one.
void VisitSlot(Game& g, size_t i) {
  ApplyStepKey(g);
  Wander(g, i);
  SpawnOrOverrun(g);
  EmergeAndWalk(g, i);
  Squashed(g, i);
  MeetHero(g.world, i);
  ReadStepKey(g);
  TestHits(g, i);
}

}  // namespace

void PlaceRoaches(WorldState& w) {
  w.RoachState[0] = 1;
  w.RoachX[0] = 500;
  w.RoachY[0] = 250;
  for (size_t i = 1; i < kRoachSlots; ++i) {
    w.RoachX[i] = 420;
    w.RoachY[i] = 240.0f + 20.0f * static_cast<float>(i);
  }
}

// The swarm in the bakery; in the back room it keeps its state and stands still.
void UpdateRoaches(Game& g) {
  auto& w = g.world;
  if (w.RoachTop > 3) w.RoachTop = 3;
  w.RoachStartDelay += 1;
  if (w.CurrentRoom != 0) return;
  if (w.RoachStartDelay < 71) {
    EraseFloor(g);
    return;
  }
  w.RoachStartDelay = 72;
  w.FirstSlotDone = 0;
  const int top = static_cast<int>(w.RoachTop);
  for (int i = 0; i <= top; ++i) VisitSlot(g, static_cast<size_t>(i));
}

}  // namespace game
