#include "platform/host/view_rect.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace host {
namespace {

struct FitCase {
  int out_w, out_h, frame_w;
  ViewRect want;
};

TEST(FitView, IntegerIsTheLargestWholeMultipleOfTheFourThreeBoxCentred) {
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
    const ViewRect got = FitView(c.out_w, c.out_h, c.frame_w, Scaling::kInteger);
    EXPECT_EQ(got, c.want) << got.x << "," << got.y << " " << got.w << "x" << got.h;
  }
}

// Each output size in every mode: integer's box, the largest 4:3 box that sharp and
// smooth fill, and which of the two auto takes.
struct ModeCase {
  int out_w, out_h, frame_w;
  int integer_w, integer_h;
  int largest_w, largest_h;
  bool auto_integer;
};

TEST(FitView, EachModeFillsItsFourThreeBoxCentredAndAutoTakesIntegerFromEightyFivePerCent) {
  const ModeCase cases[] = {
      {1280, 1024, 640, 1280, 960, 1280, 960, true},
      {1366, 768, 640, 640, 480, 1024, 768, false},  // 480 of 768 rows: 62 %
      {1600, 900, 640, 640, 480, 1200, 900, false},
      {1280, 800, 640, 640, 480, 1066, 800, false},
      {1920, 1080, 640, 1280, 960, 1440, 1080, true},  // 89 %
      {640, 480, 640, 640, 480, 640, 480, true},
      {700, 500, 640, 640, 480, 666, 500, true},
      {300, 200, 640, 266, 200, 266, 200, false},  // not even 1x: the largest box
      {800, 564, 640, 640, 480, 752, 564, true},   // 480 / 564 = 85.1 %
      {800, 565, 640, 640, 480, 753, 565, false},  // 480 / 565 = 84.96 %
      {1280, 1024, 320, 1280, 960, 1280, 960, true},
      {1366, 768, 320, 960, 720, 1024, 768, true},  // 3x of 320x240: 94 %
      {1600, 900, 320, 960, 720, 1200, 900, false},
      {1280, 800, 320, 960, 720, 1066, 800, true},
      {1920, 1080, 320, 1280, 960, 1440, 1080, true},
      {640, 480, 320, 640, 480, 640, 480, true},
      {700, 500, 320, 640, 480, 666, 500, true},
      {300, 200, 320, 266, 200, 266, 200, false},
      {1200, 847, 320, 960, 720, 1129, 847, true},   // 720 / 847 = 85.01 %
      {1200, 848, 320, 960, 720, 1130, 848, false},  // 720 / 848 = 84.9 %
  };
  for (const ModeCase& c : cases) {
    for (const Scaling mode :
         {Scaling::kInteger, Scaling::kSharp, Scaling::kSmooth, Scaling::kAuto}) {
      SCOPED_TRACE(::testing::Message() << c.out_w << "x" << c.out_h << " frame " << c.frame_w
                                        << " mode " << static_cast<int>(mode));
      const bool integer = mode == Scaling::kInteger || (mode == Scaling::kAuto && c.auto_integer);
      const ViewRect got = FitView(c.out_w, c.out_h, c.frame_w, mode);
      EXPECT_EQ(got.w, integer ? c.integer_w : c.largest_w);
      EXPECT_EQ(got.h, integer ? c.integer_h : c.largest_h);
      EXPECT_EQ(got.x, (c.out_w - got.w) / 2);
      EXPECT_EQ(got.y, (c.out_h - got.h) / 2);
      EXPECT_LE(std::abs(got.w * 3 - got.h * 4), 4) << got.w << "x" << got.h << " is not 4:3";
    }
  }
}

struct PrescaleCase {
  ViewRect box;
  int frame_w, frame_h;
  Prescale want;
};

TEST(PrescaleFor, WholeFactorsAtLeastTheBoxUnlessItIsAnExactMultiple) {
  const PrescaleCase cases[] = {
      {{0, 0, 640, 480}, 640, 480, {1, 1, true}},
      {{0, 0, 1280, 960}, 640, 480, {1, 1, true}},
      {{0, 0, 640, 480}, 320, 200, {2, 3, false}},   // 2x across, 2.4x down
      {{0, 0, 1280, 960}, 320, 200, {4, 5, false}},  // 4.8x down
      {{0, 0, 1600, 1200}, 320, 200, {1, 1, true}},  // 5x of 320x240: 6x down exactly
      {{0, 0, 400, 300}, 640, 480, {1, 1, false}},   // shrinking: one smooth step
      // 1.6x: 2x would leave some pixels no unblended column or row; 3x does not.
      {{0, 0, 1024, 768}, 640, 480, {3, 3, false}},
      {{0, 0, 666, 500}, 640, 480, {8, 8, false}},  // 1.04x: the most it takes
  };
  for (const PrescaleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.box.w << "x" << c.box.h << " frame " << c.frame_w);
    const Prescale got = PrescaleFor(c.box, c.frame_w, c.frame_h);
    EXPECT_EQ(got, c.want) << got.sx << " " << got.sy << " " << got.exact;
  }
}

}  // namespace
}  // namespace host
