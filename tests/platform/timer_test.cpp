#include "platform/dos/timer.h"

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "run_dir.h"
#include "scripted_host.h"

namespace platform_test {
namespace {

TEST(TimerTest, SecondsOfTicks) {
  const struct {
    uint32_t ticks;
    float seconds;
  } cases[] = {
      {0, 0.0f},
      {1, 0.0549255f},
      {18, 0.9886589f},  // 18.2 ticks a second
      {dos::kTicksPerDay - 1, 86399.95f},
      {dos::kTicksPerDay, 0.0f},  // midnight
      {dos::kTicksPerDay + 2, 0.1098510f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(dos::TimerSeconds(c.ticks), c.seconds, 1e-6 * (1 + c.seconds)) << c.ticks;
}

TEST(TimerTest, ElapsedAcrossMidnight) {
  EXPECT_FLOAT_EQ(dos::SecondsElapsed(10.5f, 10.0f), 0.5f);
  // From the day's last tick to the new day's first: a little over two ticks, as
  // the BIOS day is 0x1800B0 ticks, a bit short of 86400 s.
  const double expected =
      1 * dos::kSecondsPerTick + 86400.0 - (dos::kTicksPerDay - 1) * dos::kSecondsPerTick;
  EXPECT_NEAR(dos::SecondsElapsed(dos::TimerSeconds(1), dos::TimerSeconds(dos::kTicksPerDay - 1)),
              expected, 0.01);
  EXPECT_GT(dos::SecondsElapsed(0.0f, 86399.9f), 0.0f);
}

TEST(TimerTest, MachineTimerStartsAtStartTimeAndWrapsAtMidnight) {
  support::ScriptedHost host;
  platform::Options options;
  options.headless = true;
  const support::RunDir run;
  options.dir = run.path();
  options.start_time = 86399.9;
  platform::Machine machine(options, host);
  const float before = machine.Timer();
  EXPECT_NEAR(before, 86399.9f, 0.03f);
  host.SetTicks(3);  // the day's last tick count passes
  const float after = machine.Timer();
  EXPECT_LT(after, 0.2f);
  EXPECT_GT(dos::SecondsElapsed(after, before), 0.1f);
  EXPECT_LT(dos::SecondsElapsed(after, before), 0.3f);
}

TEST(TimerTest, MachineTimerMovesInWholeTicks) {
  support::ScriptedHost host;
  platform::Options options;
  options.headless = true;
  const support::RunDir run;
  options.dir = run.path();
  options.start_time = 0;
  platform::Machine machine(options, host);
  EXPECT_EQ(machine.Timer(), 0.0f);
  host.SetTicks(18);
  EXPECT_FLOAT_EQ(machine.Timer(), dos::TimerSeconds(18));
  EXPECT_EQ(machine.ticks(), 18u);
}

}  // namespace
}  // namespace platform_test
