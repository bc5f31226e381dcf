#include "platform/host/audio_queue_plan.h"

#include <gtest/gtest.h>

namespace host {
namespace {

struct PlanCase {
  size_t queued, incoming;
  QueuePlan want;
};

TEST(PlanQueue, KeepsTheLeadBetweenTargetAndHigh) {
  constexpr size_t kTarget = 960, kHigh = 1344;
  const PlanCase cases[] = {
      {500, 100, {0, 0}},     // steady: nothing to mend
      {1200, 144, {0, 0}},    // up to high exactly
      {0, 100, {960, 0}},     // ran dry: start again with the target's lead
      {0, 2640, {0, 1680}},   // dry after a stall: only the newest target's worth
      {0, 500, {460, 0}},     // dry: lead made partly of the new samples
      {1300, 100, {0, 100}},  // too far ahead (slow device clock): new samples go
      {1000, 500, {0, 500}},  // as far back towards the target as the new samples allow
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.queued << " + " << c.incoming);
    const QueuePlan got = PlanQueue(c.queued, c.incoming, kTarget, kHigh);
    EXPECT_EQ(got, c.want) << got.silence << " " << got.skip;
    EXPECT_LE(c.queued + got.silence + c.incoming - got.skip, std::max(kHigh, c.queued));
  }
}

struct StarveCase {
  size_t queued;
  double since_last_take_s;
  double want_s;
};

TEST(SecondsUntilStarved, CountsTheTakesTheQueueStillCovers) {
  constexpr size_t kChunk = 256;
  constexpr double kPeriod = 0.005;
  const StarveCase cases[] = {
      {0, 0.0, 0.005},                            // the next take goes short
      {255, 0.002, 0.003},  {256, 0.002, 0.008},  // one full take, the one after goes short
      {1000, 0.001, 0.019},                       // three full takes
      {512, 0.009, 0.010},                        // the next take is overdue: it counts as now
  };
  for (const StarveCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.queued << " " << c.since_last_take_s);
    EXPECT_NEAR(SecondsUntilStarved(c.queued, kChunk, c.since_last_take_s, kPeriod), c.want_s,
                1e-12);
  }
}

}  // namespace
}  // namespace host
