// A fright that cuts into something else, as a player meets it: a roll or a cake
// that lands during a fright, a sweep and a throw that a fright stops. Each script
// (scripts/fright_*.txt) is played with the world state in the trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay_run.h"

namespace replay_test {
namespace {

std::vector<Event> Steps(const Replay& replay) { return Only(replay.events, "step"); }

// The events written from the step with state `from` up to the next step.
std::vector<Event> DuringStep(const std::vector<Event>& events, const Event& from) {
  std::vector<Event> out;
  bool inside = false;
  for (const auto& e : events) {
    if (e.ev == "step") {
      if (inside) break;
      inside = e.Num("n") == from.Num("n");
      continue;
    }
    if (inside) out.push_back(e);
  }
  return out;
}

bool Loads(const std::vector<Event>& events, std::string_view name) {
  return !Only(events, "load", name).empty();
}

size_t Count(const Replay& replay, std::string_view ev, std::string_view name) {
  return Only(replay.events, ev, name).size();
}

TEST(Frights, RollLandingDuringAFrightEndsItAndTheBroomSweepsAgain) {
  RunDir dir;
  const Replay replay = Play(dir, "fright_roll.txt", {"--trace-state"});
  const auto steps = Steps(replay);
  // The step in which the roll's flight ends during the fright.
  size_t landing = 0;
  for (size_t i = 0; i + 1 < steps.size() && landing == 0; ++i) {
    if (steps[i].Num("RollFlight") == 1 && steps[i + 1].Num("RollFlight") == 0 &&
        steps[i].Num("HeroAction") == 1)
      landing = i;
  }
  ASSERT_NE(landing, 0u);
  const Event& after = steps[landing + 1];
  EXPECT_EQ(after.Num("HeroAction"), 0);
  EXPECT_EQ(after.Num("StartleFrame"), 0);
  EXPECT_EQ(after.Num("StartleCycle"), 0);
  EXPECT_EQ(after.Num("WalkPhase"), 4);
  // The fright's scene mark ends in the landing's step.
  EXPECT_EQ(SceneTick(replay.events, "startle", "end"), steps[landing].tick);

  // Enter with the broom sweeps (the left sweep's set), and the walk draws the baker
  // again after it: his broom-holding set is loaded and drawn while he stands.
  size_t sweep = 0;
  for (size_t i = landing; i < steps.size() && sweep == 0; ++i) {
    if (steps[i].Num("HeldItem") == 2 && steps[i].Num("HeroAction") == 2) sweep = i;
  }
  ASSERT_NE(sweep, 0u);
  ASSERT_LT(sweep + 5, steps.size());
  EXPECT_TRUE(Loads(DuringStep(replay.events, steps[sweep]), "dane/kuchas20.ani"));
  EXPECT_EQ(steps[sweep + 4].Num("HeroAction"), 0);
  EXPECT_TRUE(Loads(DuringStep(replay.events, steps[sweep + 4]), "dane/kuchas14.ani"));
  EXPECT_EQ(replay.events.back().Str("why"), "closing done");
}

TEST(Frights, CakeLandingDuringACheeseFrightClearsItsHit) {
  RunDir dir;
  const Replay replay = Play(dir, "fright_cake.txt", {"--trace-state"});
  const auto steps = Steps(replay);
  // The step in which the flying cake lands during the fright of the first hit.
  size_t landing = 0;
  for (size_t i = 0; i + 1 < steps.size() && landing == 0; ++i) {
    if (steps[i].Num("CakeFlying") == 1 && steps[i + 1].Num("CakeFlying") == 0 &&
        steps[i].Num("HeroAction") == 1 && steps[i].Num("FrontCheeseHit") == 1)
      landing = i;
  }
  ASSERT_NE(landing, 0u);
  const Event& after = steps[landing + 1];
  EXPECT_EQ(after.Num("FrontCheeseHit"), 0);
  EXPECT_EQ(after.Num("StartleFrame"), 0);
  EXPECT_EQ(after.Num("StartleCycle"), 0);

  // The back mouse's cheese hits long after: a fright, and the game goes on to Esc.
  bool back_hit = false;
  for (size_t i = landing; i < steps.size(); ++i) back_hit |= steps[i].Num("BackCheeseHit") == 1;
  EXPECT_TRUE(back_hit);
  EXPECT_EQ(Count(replay, "scene", "final-film"), 0u);
  EXPECT_EQ(replay.events.back().Str("why"), "closing done");
}

// The box an upward sweep reaches from where the baker stands.
bool InUpwardReach(const Event& step, size_t slot) {
  const double x = step.Arr("RoachX").at(slot) + 30;
  const double y = step.Arr("RoachY").at(slot);
  const double hx = step.Num("HeroX"), hy = step.Num("HeroY");
  return x > hx + 400 && x < hx + 460 && y > hy + 300 && y < hy + 350;
}

TEST(Frights, BroomHeldStillAfterACutSweepSquashesNothing) {
  RunDir dir;
  const Replay replay = Play(dir, "fright_sweep.txt", {"--trace-state"});
  const auto steps = Steps(replay);
  int reached = 0;
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    const Event& now = steps[i];
    if (now.Num("HeroAction") == 2 || now.Num("HeldItem") != 2) continue;
    const auto state = now.Arr("RoachState");
    const auto next = steps[i + 1].Arr("RoachState");
    for (size_t slot = 0; slot < 4; ++slot) {
      const bool alive = state.at(slot) == 1 || state.at(slot) == 2;
      EXPECT_FALSE(alive && next.at(slot) == 3) << "squashed in step " << now.Num("n");
      if (alive && now.Num("SweepStep") > 1 && now.Num("HeroFacing") == 3 &&
          InUpwardReach(now, slot))
        ++reached;
    }
  }
  // Cockroaches did walk into the reach of the broom stopped mid-sweep, and with
  // none squashed they overrun the bakery.
  EXPECT_GT(reached, 0);
  EXPECT_EQ(Count(replay, "scene", "overrun"), 2u);
}

TEST(Frights, FirstCakeAfterACutThrowFliesFromTheHandsWithItsOwnPicture) {
  RunDir dir;
  const Replay replay = Play(dir, "fright_throw.txt", {"--trace-state"});
  const auto steps = Steps(replay);
  size_t taken = 0, flying = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (taken == 0 && steps[i].Num("CakeState") == 2) taken = i;
    if (flying == 0 && steps[i].Num("CakeFlying") == 1) flying = i;
  }
  ASSERT_NE(taken, 0u);
  ASSERT_GT(flying, taken);
  // The throw was cut short before the cake was taken.
  EXPECT_NE(steps[taken - 1].Num("ThrowStep"), 0);

  // Thrown left: the left throw's set and the cake's left picture, and the cake
  // starts at (HeroX + 350, HeroY + 340).
  std::vector<Event> throw_events;
  for (size_t i = taken; i < flying; ++i) {
    const auto during = DuringStep(replay.events, steps[i]);
    throw_events.insert(throw_events.end(), during.begin(), during.end());
  }
  EXPECT_TRUE(Loads(throw_events, "dane/kuchas53.ani"));
  EXPECT_TRUE(Loads(throw_events, "dane/tort1.obr"));
  const Event& start = steps[flying];
  EXPECT_EQ(start.Num("CakeDirection"), 2);
  EXPECT_EQ(start.Num("CakeX"), start.Num("HeroX") + 350);
  EXPECT_EQ(start.Num("CakeY"), start.Num("HeroY") + 340);
}

}  // namespace
}  // namespace replay_test
