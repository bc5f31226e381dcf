#include "platform/host/window_scale.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(WindowScaleFor, TheAskedSizeOrTheLargestThatFitsTheDesktop) {
  const struct {
    int asked, usable_w, usable_h;
    WindowScale want;
  } cases[] = {
      {0, 1920, 1040, {2, false}},  // the default: twice where it fits
      {0, 1366, 728, {1, false}},   // else once
      {0, 3840, 2120, {2, false}},  // never more by default
      {1, 1920, 1040, {1, false}}, {3, 3840, 2120, {3, false}},
      {4, 1920, 1040, {2, true}},  // too large: the largest multiple that fits
      {8, 1366, 728, {1, true}},   {1, 600, 400, {1, false}},  // nothing smaller than once
      {5, 0, 0, {5, false}},                                   // desktop unknown: as asked
      {0, 0, 0, {1, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.asked << " on " << c.usable_w << "x" << c.usable_h);
    const WindowScale got = WindowScaleFor(c.asked, c.usable_w, c.usable_h);
    EXPECT_EQ(got, c.want) << got.scale << " " << got.reduced;
  }
}

}  // namespace
}  // namespace host
