#include "platform/host/pull_ring.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>
#include <vector>

namespace host {
namespace {

std::vector<int16_t> Count(int16_t from, size_t n) {
  std::vector<int16_t> v(n);
  std::iota(v.begin(), v.end(), from);
  return v;
}

std::vector<int16_t> TakeAll(PullRing& ring, size_t n) {
  std::vector<int16_t> out(n, -1);
  out.resize(ring.Take(out.data(), n));
  return out;
}

TEST(PullRing, AppendsUpToItsCapacityAndHandsOutInOrderAcrossTheWrap) {
  PullRing ring(8);
  EXPECT_EQ(ring.Append(Count(0, 6)), 6u);
  EXPECT_EQ(TakeAll(ring, 4), Count(0, 4));
  EXPECT_EQ(ring.Append(Count(6, 10)), 6u);  // 2 left plus 6 fill the 8 slots
  EXPECT_EQ(ring.level(), 8u);
  EXPECT_EQ(TakeAll(ring, 100), Count(4, 8));
  EXPECT_EQ(TakeAll(ring, 1), std::vector<int16_t>{});
  EXPECT_EQ(ring.taken(), 12u);
  EXPECT_EQ(ring.written(), 12u);
}

TEST(PullRing, ReplacesOnlyWhatTheReaderHasNotTaken) {
  const struct {
    PullRing::Late late;
    uint64_t position;
    std::vector<int16_t> expected_rest;  // what the reader gets after its first 4
    uint64_t first;
  } cases[] = {
      // Not yet taken: both modes put samples[0] at the position.
      {PullRing::Late::kDrop, 6, {4, 5, 100, 101, 102, 103}, 6},
      {PullRing::Late::kShift, 6, {4, 5, 100, 101, 102, 103}, 6},
      // Taken past it: the late samples are dropped, or the whole run moves up.
      {PullRing::Late::kDrop, 2, {102, 103}, 2},
      {PullRing::Late::kShift, 2, {100, 101, 102, 103}, 4},
      // Past the end: silence up to it.
      {PullRing::Late::kDrop, 10, {4, 5, 6, 7, 0, 0, 100, 101, 102, 103}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    PullRing ring(64);
    ring.Append(Count(0, 8));
    EXPECT_EQ(TakeAll(ring, 4), Count(0, 4));
    const auto r = ring.Replace(c.position, Count(100, 4), 0, c.late, 0);
    EXPECT_EQ(r.first, c.first);
    EXPECT_EQ(TakeAll(ring, 100), c.expected_rest);
  }
}

TEST(PullRing, ASeamWithAJumpIsFadedAndOneWithoutIsLeftAlone) {
  const struct {
    int16_t before;  // the new sound's sample before its first
    std::vector<int16_t> expected;
  } cases[] = {
      // The new sound would jump from -1000 to -1000, the seam from 1000: moved up,
      // the move fading out over 4 samples.
      {-1000, {1000, 1000, 1000, 1000, 1000, 500, 0, -500, -1000, -1000, -1000, -1000}},
      // The new sound steps down from 1000 itself: nothing to fade.
      {1000, {1000, 1000, 1000, 1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    PullRing ring(64);
    ring.Append(std::vector<int16_t>(16, 1000));
    std::vector<int16_t> out(4);
    ring.Take(out.data(), 4);
    ring.Replace(8, std::vector<int16_t>(8, -1000), c.before, PullRing::Late::kDrop, 4);
    EXPECT_EQ(TakeAll(ring, 100), c.expected);
  }
}

// The device's thread takes while the program's thread appends and replaces: every
// sample taken is the one written for its position, none twice, none missing.
TEST(PullRing, ReaderAndWriterOnTwoThreadsAgreeOnEveryPosition) {
  PullRing ring(1024);
  constexpr uint64_t kTotal = 200000;
  std::atomic<bool> done{false};
  uint64_t wrong_at = UINT64_MAX;
  uint64_t reached = 0;
  // A ring that loses track hangs rather than hands out wrong samples: give up then.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  const auto late = [&] { return std::chrono::steady_clock::now() > deadline; };
  std::thread reader([&] {
    std::vector<int16_t> chunk(64);
    uint64_t position = 0;
    while (position < kTotal && wrong_at == UINT64_MAX && !late()) {
      const size_t n = ring.Take(chunk.data(), chunk.size());
      for (size_t i = 0; i < n; ++i, ++position) {
        if (chunk[i] != static_cast<int16_t>(position & 0x7FFF) && wrong_at == UINT64_MAX) {
          wrong_at = position;
        }
      }
      if (n == 0) std::this_thread::yield();
    }
    reached = position;
    done = true;
  });
  std::vector<int16_t> block;
  uint64_t replaces = 0;
  while (!done && !late()) {
    const uint64_t end = ring.written();
    if (end < kTotal && ring.level() < 512) {
      block.clear();
      for (uint64_t p = end; p < end + 128 && p < kTotal; ++p) {
        block.push_back(static_cast<int16_t>(p & 0x7FFF));
      }
      ring.Append(block);
    } else if (ring.level() > 64) {
      // Write the unplayed part again, from where the reader is.
      const uint64_t from = ring.taken();
      block.clear();
      for (uint64_t p = from; p < end; ++p) block.push_back(static_cast<int16_t>(p & 0x7FFF));
      ring.Replace(from, block, 0, PullRing::Late::kDrop, 0);
      ++replaces;
    }
  }
  reader.join();
  EXPECT_EQ(reached, kTotal);
  EXPECT_EQ(wrong_at, UINT64_MAX);
  EXPECT_GT(replaces, 0u);
}

}  // namespace
}  // namespace host
