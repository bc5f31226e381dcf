#include "platform/screenshot_name.h"

#include <gtest/gtest.h>

namespace platform_test {
namespace {

TEST(ShotFileName, LocalTimeToTheSecondThenACount) {
  std::tm t{};
  t.tm_year = 2027 - 1900, t.tm_mon = 0, t.tm_mday = 2;
  t.tm_hour = 7, t.tm_min = 5, t.tm_sec = 9;
  EXPECT_EQ(platform::ShotFileName(t, 1), "piekarnia-20270102-070509.png");
  EXPECT_EQ(platform::ShotFileName(t, 2), "piekarnia-20270102-070509-2.png");
  EXPECT_EQ(platform::ShotFileName(t, 17), "piekarnia-20270102-070509-17.png");
}

}  // namespace
}  // namespace platform_test
