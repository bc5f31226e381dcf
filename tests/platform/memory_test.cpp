#include "platform/dos/memory.h"

#include <gtest/gtest.h>

#include "platform/stop.h"

namespace platform_test {
namespace {

TEST(MemoryTest, BlocksAreParagraphAlignedAboveTheLowArea) {
  dos::Memory memory;
  const uint32_t a = memory.Allocate(3722);
  const uint32_t b = memory.Allocate(1);
  const uint32_t c = memory.Allocate(32002);
  EXPECT_GE(a, 0x10000u);
  for (uint32_t addr : {a, b, c}) EXPECT_EQ(addr % 16, 0u);
  EXPECT_GE(b, a + 3722);
  EXPECT_GE(c, b + 1);
}

TEST(MemoryTest, DmaBlocksNeverCrossA64KPage) {
  dos::Memory memory;
  const uint32_t first = memory.Allocate(60002);
  const uint32_t buffer = memory.Allocate(32767, true);  // would cross 20000h
  EXPECT_GT(buffer, first);
  EXPECT_EQ(buffer / 0x10000, (buffer + 32767 - 1) / 0x10000);
  const uint32_t next = memory.Allocate(100, true);  // fits right after it
  EXPECT_EQ(next, (buffer + 32767 + 15) / 16 * 16);
  EXPECT_THROW(memory.Allocate(0x10001, true), platform::FatalError);
}

TEST(MemoryTest, ConventionalMemoryRunsOutWithAFatalError) {
  dos::Memory memory;
  memory.Allocate(0x80000);
  EXPECT_THROW(memory.Allocate(0x10001), platform::FatalError);
  EXPECT_NO_THROW(memory.Allocate(0x10000));
}

TEST(MemoryTest, SpanIsClampedToTheEndOfMemory) {
  dos::Memory memory;
  EXPECT_EQ(memory.Span(dos::kMemoryBytes - 4, 100).size(), 4u);
  EXPECT_TRUE(memory.Span(dos::kMemoryBytes, 1).empty());
  EXPECT_EQ(dos::Linear(0xFFFF, 0x10), 0u);  // the real-mode wrap at 1 MB
}

}  // namespace
}  // namespace platform_test
