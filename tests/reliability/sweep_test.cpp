// A short damaged-data sweep (tools/sweep runs the long one): cases from fixed
// seeds, split into tests so that ctest runs them side by side.
#include "sweep.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace reliability {
namespace {

constexpr int kCasesPerTest = 6;

class DamagedData : public ::testing::TestWithParam<int> {};

TEST_P(DamagedData, EveryCaseEndsAsADamagedFileMay) {
  if (!std::filesystem::exists(PIEKARNIA_GAME_DIR "/dane"))
    GTEST_SKIP() << "no generated data in " PIEKARNIA_GAME_DIR;
  const Sweep sweep(PIEKARNIA_GAME_DIR, PIEKARNIA_SOURCE_DIR "/tests/replays/scripts");
  for (int i = 0; i < kCasesPerTest; ++i) {
    const SweepReport report = sweep.Run(static_cast<uint64_t>(GetParam() * kCasesPerTest + i));
    for (const auto& f : report.faults) ADD_FAILURE() << report.what << ": " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedData, ::testing::Range(0, 8));

}  // namespace
}  // namespace reliability
