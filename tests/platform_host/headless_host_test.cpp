#include "platform/host/headless_host.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

TEST(HeadlessHost, ClockStartsAtZeroAndIdlingAddsOneTick) {
  auto host = MakeHeadlessHost(HostSettings{});
  EXPECT_EQ(host->clock().Ticks(), 0u);
  EXPECT_EQ(host->clock().Seconds(), 0.0);
  for (int i = 0; i < 20; ++i) host->clock().IdleUntilNextTick();
  EXPECT_EQ(host->clock().Ticks(), 20u);
  // 20 ticks of the PIT at 65536 / 1193180 s each.
  EXPECT_NEAR(host->clock().Seconds(), 1.0985098, 1e-7);
}

TEST(HeadlessHost, TimeStandsStillWhileTheGameIsBusy) {
  auto host = MakeHeadlessHost(HostSettings{});
  std::vector<InputEvent> events;
  const uint8_t pixels[4] = {};
  const uint8_t dac[768] = {};
  for (int i = 0; i < 1000; ++i) {
    host->input().PollEvents(events);
    EXPECT_TRUE(host->frames().PresentDue());
    host->frames().Present(Frame{pixels, 2, 2, 2, dac});
    const int16_t samples[3] = {1, 2, 3};
    host->audio().Write(samples, 8000);
  }
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(host->clock().Ticks(), 0u);
  EXPECT_EQ(host->clock().Seconds(), 0.0);
}

}  // namespace
}  // namespace host
