#include "shell/step_table.h"

#include "backroom/backroom.h"
#include "bakery/bakery.h"
#include "game/game.h"
#include "game/page_flip.h"
#include "game/step_keys.h"
#include "world/hero.h"

namespace game {
namespace {

using Block = void (*)(Game&);

// Every step, in both rooms. The blocks never call each other; each hands over
// to the ones after it through WorldState.
// clang-format off
constexpr Block kEveryStep[] = {
    FlipPages,
    RedrawRollStrip,
    EraseDanglerThread,
    StepOvenFlicker,
    MoveHero,
    UpdateBroomCorner,
    WalkIntoBakery,
    RunReturnEvent,
    RunOvenSequence,
    WalkIntoBackRoom,
    StepCustomerClock,
    ReadStepKey,
    StepCustomerVisit,
    UpdateRoaches,
    UpdateBackMouse,
    CheckDanglerFright,
    UpdateFrontMouse,
    PulseEmptyBasket,
    RunStartleScene,
    FlyRoll,
    UpdateCakeThrow,
    RunStoreroomDoor,
    SweepBroom,
    CheckFlightTimeout,
    ThrowRoll,
    UpdateCakeCarrying,
    AnimateHero,
    UpdateDangler,
    ApplyStepKey,
};
// clang-format on

void FinalFilmAfterBothHits(Game& g) {
  if (g.world.FrontCheeseHit == 1 && g.world.BackCheeseHit == 1) RunFinalFilm(g);
}

// Then, in the back room only.
constexpr Block kBackRoomTail[] = {UpdateCheese, FinalFilmAfterBothHits};

}  // namespace

void RunStep(Game& g) {
  for (const Block block : kEveryStep) block(g);
  if (g.world.CurrentRoom != 1) return;
  for (const Block block : kBackRoomTail) block(g);
}

}  // namespace game
