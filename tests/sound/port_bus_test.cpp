#include "platform/hw/port_bus.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class Latch : public hw::PortDevice {
 public:
  explicit Latch(uint8_t answer) : answer_(answer) {}
  uint8_t In(uint16_t port) override {
    reads.push_back(port);
    return answer_;
  }
  void Out(uint16_t port, uint8_t value) override { writes.emplace_back(port, value); }
  std::vector<uint16_t> reads;
  std::vector<std::pair<uint16_t, uint8_t>> writes;

 private:
  uint8_t answer_;
};

TEST(PortBus, UnclaimedPortsReadFFAndSwallowWrites) {
  hw::PortBus bus;
  Latch dev(0x12);
  bus.Register(0x220, 0x22F, &dev);
  EXPECT_EQ(bus.In(0x21F), 0xFF);
  EXPECT_EQ(bus.In(0x230), 0xFF);
  bus.Out(0x230, 1);
  EXPECT_TRUE(dev.writes.empty());
  EXPECT_TRUE(dev.reads.empty());
}

TEST(PortBus, ClaimedRangeReachesItsDeviceInclusive) {
  hw::PortBus bus;
  Latch dev(0x12);
  bus.Register(0x220, 0x22F, &dev);
  EXPECT_EQ(bus.In(0x220), 0x12);
  EXPECT_EQ(bus.In(0x22F), 0x12);
  bus.Out(0x22C, 0xD1);
  EXPECT_EQ(dev.reads, (std::vector<uint16_t>{0x220, 0x22F}));
  ASSERT_EQ(dev.writes.size(), 1u);
  EXPECT_EQ(dev.writes[0], std::make_pair(uint16_t{0x22C}, uint8_t{0xD1}));
}

TEST(PortBus, LaterRegistrationCoversEarlier) {
  hw::PortBus bus;
  Latch under(1), over(2);
  bus.Register(0x00, 0x0F, &under);
  bus.Register(0x0A, 0x0A, &over);
  EXPECT_EQ(bus.In(0x0A), 2);
  EXPECT_EQ(bus.In(0x0B), 1);
  bus.Out(0x0A, 5);
  EXPECT_TRUE(under.writes.empty());
  EXPECT_EQ(over.writes.size(), 1u);
}

}  // namespace
