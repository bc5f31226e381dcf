#include "platform/host/view_rect.h"

#include <gtest/gtest.h>

namespace host {
namespace {

struct FitCase {
  int out_w, out_h, frame_w;
  ViewRect want;
};

TEST(FitView, LargestWholeMultipleOfTheFourThreeBoxCentred) {
  const FitCase cases[] = {
      {640, 480, 640, {0, 0, 640, 480}},
      {1280, 960, 640, {0, 0, 1280, 960}},
      {1920, 1080, 640, {320, 60, 1280, 960}},  // 16:9 desktop: 2x, side borders
      {1279, 959, 640, {319, 239, 640, 480}},   // just short of 2x
      {800, 1200, 640, {80, 360, 640, 480}},    // tall window: borders above and below
      {640, 480, 320, {0, 0, 640, 480}},        // 320x200 as 320x240-shaped pixels
      {1920, 1080, 320, {320, 60, 1280, 960}},
      {1000, 800, 320, {20, 40, 960, 720}},  // 3x of 320x240
      {400, 300, 640, {0, 0, 400, 300}},     // smaller than one: largest 4:3 box
      {400, 200, 640, {67, 0, 266, 200}},
      {300, 400, 640, {0, 87, 300, 225}},
      {0, 480, 640, {0, 0, 0, 0}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.out_w << "x" << c.out_h << " frame " << c.frame_w);
    const ViewRect got = FitView(c.out_w, c.out_h, c.frame_w);
    EXPECT_EQ(got, c.want) << got.x << "," << got.y << " " << got.w << "x" << got.h;
  }
}

struct PrescaleCase {
  ViewRect box;
  int frame_w, frame_h;
  Prescale want;
};

TEST(PrescaleFor, WholeFactorsAtLeastTheBoxUnlessItIsAnExactMultiple) {
  const PrescaleCase cases[] = {
      {{0, 0, 640, 480}, 640, 480, {1, 1, true}},   {{0, 0, 1280, 960}, 640, 480, {1, 1, true}},
      {{0, 0, 640, 480}, 320, 200, {2, 3, false}},   // 2x across, 2.4x down
      {{0, 0, 1280, 960}, 320, 200, {4, 5, false}},  // 4.8x down
      {{0, 0, 1600, 1200}, 320, 200, {1, 1, true}},  // 5x of 320x240: 6x down exactly
      {{0, 0, 400, 300}, 640, 480, {1, 1, false}},   // shrinking: one smooth step
  };
  for (const PrescaleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.box.w << "x" << c.box.h << " frame " << c.frame_w);
    const Prescale got = PrescaleFor(c.box, c.frame_w, c.frame_h);
    EXPECT_EQ(got, c.want) << got.sx << " " << got.sy << " " << got.exact;
  }
}

}  // namespace
}  // namespace host
