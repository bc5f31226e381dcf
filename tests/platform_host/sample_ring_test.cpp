#include "platform/host/sample_ring.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace host {
namespace {

TEST(SampleRing, KeepsOrderAcrossTheWrapAndRefusesWhatDoesNotFit) {
  SampleRing ring(6);  // rounded up to 8
  const int16_t a[] = {1, 2, 3, 4, 5};
  EXPECT_EQ(ring.Push(a, 5), 5u);
  int16_t out[8] = {};
  EXPECT_EQ(ring.Pop(out, 3), 3u);
  EXPECT_EQ(ring.PushSilence(2), 2u);
  EXPECT_EQ(ring.Push(a, 5), 4u);  // 2 + 2 + 4 = 8: full
  EXPECT_EQ(ring.size(), 8u);
  EXPECT_EQ(ring.Pop(out, 8), 8u);
  EXPECT_EQ(std::vector<int16_t>(out, out + 8), (std::vector<int16_t>{4, 5, 0, 0, 1, 2, 3, 4}));
  EXPECT_EQ(ring.Pop(out, 1), 0u);
  EXPECT_EQ(ring.read_total(), 11u);
  EXPECT_EQ(ring.written_total(), 11u);
}

TEST(SampleRing, ReaderThreadSeesEverySampleOnceInOrder) {
  SampleRing ring(64);
  constexpr int kCount = 200000;
  std::vector<int16_t> got;
  got.reserve(kCount);
  std::thread reader([&] {
    int16_t buffer[16];
    while (got.size() < kCount) {
      const size_t n = ring.Pop(buffer, 16);
      got.insert(got.end(), buffer, buffer + n);
    }
  });
  for (int i = 0; i < kCount;) {
    const auto v = static_cast<int16_t>(i);
    i += static_cast<int>(ring.Push(&v, 1));
  }
  reader.join();
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(got[i], static_cast<int16_t>(i)) << i;
}

}  // namespace
}  // namespace host
