#include "platform/hw/dma8237.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "platform/dos/memory.h"

namespace {

struct Ports {
  uint16_t address, count, page;
};
constexpr Ports kPorts[4] = {{0x00, 0x01, 0x87}, {0x02, 0x03, 0x83}, {0x04, 0x05, 0x81},
                             {0x06, 0x07, 0x82}};

class Dma : public ::testing::Test {
 protected:
  Dma() : dma(memory) {
    dma.Attach(bus);
    // Every byte of memory tells where it is: low byte of its linear address plus page.
    for (uint32_t a = 0; a < dos::kMemoryBytes; ++a) {
      memory.data()[a] = static_cast<uint8_t>(a + (a >> 16));
    }
  }
  static uint8_t At(uint32_t a) { return static_cast<uint8_t>(a + (a >> 16)); }

  void Program(int ch, uint32_t linear, uint16_t count, uint8_t mode_bits = 0x48) {
    bus.Out(0x0A, 4 + ch);
    bus.Out(0x0C, 0);
    bus.Out(0x0B, mode_bits + ch);
    bus.Out(kPorts[ch].address, linear & 0xFF);
    bus.Out(kPorts[ch].address, (linear >> 8) & 0xFF);
    bus.Out(kPorts[ch].page, (linear >> 16) & 0x0F);
    bus.Out(kPorts[ch].count, count & 0xFF);
    bus.Out(kPorts[ch].count, count >> 8);
    bus.Out(0x0A, ch);
  }

  dos::Memory memory;
  hw::PortBus bus;
  hw::Dma8237 dma;
};

TEST_F(Dma, EachChannelReadsCountPlusOneBytesThenStops) {
  const uint32_t linear = 0x3A123;
  for (int ch = 0; ch < 4; ++ch) {
    SCOPED_TRACE(ch);
    Program(ch, linear, 9);
    EXPECT_FALSE(dma.Masked(ch));
    std::vector<uint8_t> got(64, 0);
    EXPECT_EQ(dma.Transfer(ch, got.data(), got.size()), 10u);
    for (uint32_t i = 0; i < 10; ++i) EXPECT_EQ(got[i], At(linear + i)) << i;
    EXPECT_TRUE(dma.TerminalCount(ch));
    EXPECT_TRUE(dma.Masked(ch));
    EXPECT_EQ(dma.Transfer(ch, got.data(), got.size()), 0u);
  }
}

TEST_F(Dma, TransfersInPiecesContinueWhereTheyStopped) {
  Program(1, 0x20000, 99);
  std::vector<uint8_t> got(100);
  size_t moved = 0;
  for (size_t piece : {7u, 1u, 50u, 1000u}) moved += dma.Transfer(1, got.data() + moved, std::min<size_t>(piece, 100 - moved));
  EXPECT_EQ(moved, 100u);
  for (uint32_t i = 0; i < 100; ++i) EXPECT_EQ(got[i], At(0x20000 + i)) << i;
  EXPECT_TRUE(dma.TerminalCount(1));
}

TEST_F(Dma, AddressWrapsInsideItsPage) {
  Program(2, 0x1FFFE, 3);
  uint8_t got[4];
  ASSERT_EQ(dma.Transfer(2, got, 4), 4u);
  EXPECT_EQ(got[0], At(0x1FFFE));
  EXPECT_EQ(got[1], At(0x1FFFF));
  EXPECT_EQ(got[2], At(0x10000));
  EXPECT_EQ(got[3], At(0x10001));
}

TEST_F(Dma, MaskedChannelGivesNothingUntilUnmasked) {
  Program(3, 0x1000, 4);
  bus.Out(0x0A, 4 + 3);
  uint8_t got[8];
  EXPECT_EQ(dma.Transfer(3, got, 8), 0u);
  bus.Out(0x0A, 3);
  EXPECT_EQ(dma.Transfer(3, got, 8), 5u);
  EXPECT_EQ(dma.Transfer(7, got, 8), 0u);
}

TEST_F(Dma, FlipFlopOrdersLowThenHighBytes) {
  bus.Out(0x0C, 0);
  bus.Out(0x04, 0x34);
  bus.Out(0x04, 0x12);
  bus.Out(0x05, 0x02);
  bus.Out(0x05, 0x00);
  bus.Out(0x0C, 0);
  EXPECT_EQ(bus.In(0x04), 0x34);
  EXPECT_EQ(bus.In(0x04), 0x12);
  // A reset between the two halves starts over at the low byte.
  bus.Out(0x06, 0x99);
  bus.Out(0x0C, 0);
  bus.Out(0x06, 0x78);
  bus.Out(0x06, 0x56);
  bus.Out(0x0C, 0);
  EXPECT_EQ(bus.In(0x06), 0x78);
  EXPECT_EQ(bus.In(0x06), 0x56);
  bus.Out(0x81, 0x07);
  EXPECT_EQ(bus.In(0x81), 0x07);
  bus.Out(0x0A, 2);
  uint8_t got[3];
  ASSERT_EQ(dma.Transfer(2, got, 3), 3u);
  EXPECT_EQ(got[0], At(0x71234));
}

TEST_F(Dma, StatusReportsTerminalCountOnce) {
  Program(1, 0x5000, 0);
  uint8_t b;
  ASSERT_EQ(dma.Transfer(1, &b, 1), 1u);
  EXPECT_EQ(bus.In(0x08) & 0x0F, 0x02);
  EXPECT_EQ(bus.In(0x08) & 0x0F, 0x00);
}

TEST_F(Dma, AutoInitStartsOverAtTerminalCount) {
  Program(0, 0x8000, 2, 0x58);
  uint8_t got[7];
  ASSERT_EQ(dma.Transfer(0, got, 7), 7u);
  const uint8_t want[7] = {At(0x8000), At(0x8001), At(0x8002), At(0x8000),
                           At(0x8001), At(0x8002), At(0x8000)};
  EXPECT_TRUE(std::equal(got, got + 7, want));
  EXPECT_FALSE(dma.Masked(0));
}

}  // namespace
