// The mouse driver's rules and the rectangle store.
#include "kit_fixture.h"

namespace kit_test {
namespace {

using MouseTest = KitTest;

struct Pos {
  int x, y, buttons;
  bool operator==(const Pos&) const = default;
};
Pos ReadPos(kit::Kit& k) {
  int16_t x = 0, y = 0, b = 0;
  k.ReadMouse(x, y, b);
  return {x, y, b};
}

TEST_F(MouseTest, DriverPresenceAndButtonCount) {
  EXPECT_EQ(kit_.DetectMouse(), 0);
  kit_.MouseEnter();
  kit_.MouseMotion(400, 400);
  kit_.MouseButton(0, true);
  kit_.OnTick();
  EXPECT_EQ(ReadPos(kit_), (Pos{0, 0, 0}));
  kit_.SetMouseDriver(true);
  EXPECT_EQ(kit_.DetectMouse(), 2);
  kit_.MouseEnter();
  EXPECT_EQ(ReadPos(kit_), (Pos{320, 240, 1}));
}

TEST_F(MouseTest, MotionPerTickWithRemainderAndFastMoves) {
  kit_.SetMouseDriver(true);
  kit_.DetectMouse();
  kit_.MouseEnter();
  struct Step {
    int dx, dy;  // mickeys in one tick
    Pos want;    // position after the tick
  };
  const Step steps[] = {
      {3, -3, {320, 240, 0}},   // under one pixel: carried
      {1, -1, {321, 239, 0}},   // 4 in all
      {20, 0, {326, 239, 0}},   // at the threshold: 20 / 4
      {30, 0, {336, 239, 0}},   // 20 + 2 * 10 = 40 mickeys
      {-30, 0, {326, 239, 0}},  // the same backwards
      {0, 22, {326, 245, 0}},   // 24 mickeys
  };
  Pos before = ReadPos(kit_);
  for (const auto& s : steps) {
    // The tick's motion may come in pieces: the rule works on their sum.
    kit_.MouseMotion(s.dx / 2, s.dy / 2);
    kit_.MouseMotion(s.dx - s.dx / 2, s.dy - s.dy / 2);
    EXPECT_EQ(ReadPos(kit_), before) << "moved before the tick: " << s.dx << "," << s.dy;
    kit_.OnTick();
    EXPECT_EQ(ReadPos(kit_), s.want) << s.dx << "," << s.dy;
    before = s.want;
  }
}

TEST_F(MouseTest, ClampedToTheScreenAndButtons) {
  kit_.SetMouseDriver(true);
  kit_.DetectMouse();
  kit_.MouseEnter();
  kit_.MouseMotion(-100000, 100000);
  kit_.OnTick();
  EXPECT_EQ(ReadPos(kit_), (Pos{0, 479, 0}));
  kit_.SetMousePos(9999, -5);
  EXPECT_EQ(ReadPos(kit_), (Pos{639, 0, 0}));
  kit_.MouseButton(1, true);
  kit_.MouseButton(2, true);
  EXPECT_EQ(ReadPos(kit_).buttons, 6);
  kit_.MouseButton(1, false);
  EXPECT_EQ(ReadPos(kit_).buttons, 4);
}

TEST_F(MouseTest, ModeSwitchEndsTrackingUntilMouseEnter) {
  kit_.SetMouseDriver(true);
  kit_.DetectMouse();
  kit_.MouseEnter();
  kit_.SetMousePos(500, 400);
  kit_.SetMode320x200();
  kit_.MouseButton(0, true);
  kit_.MouseMotion(40, 40);
  kit_.OnTick();
  EXPECT_EQ(ReadPos(kit_), (Pos{500, 400, 1}));  // stays, buttons read
  kit_.DetectMouse();
  kit_.MouseEnter();
  EXPECT_EQ(ReadPos(kit_), (Pos{160, 100, 1}));
  kit_.MouseMotion(4000, 0);
  kit_.OnTick();
  EXPECT_EQ(ReadPos(kit_).x, 319);
}

using RectTest = KitTest;

TEST_F(RectTest, SaveRestoreAndFree) {
  for (int y = 0; y < 480; ++y) kit_.DrawLine(1, y % 200 + 1, 0, y, 639, y);
  const int h = kit_.SaveRect(240, 230, 559, 458);
  EXPECT_NE(h, 0);
  kit_.SetDrawPage(1);
  kit_.RestoreRect(1, 240, 230, h);
  for (auto [x, y] : {std::pair{240, 230}, {559, 458}, {400, 300}})
    EXPECT_EQ(kit_.Pixel(1, x, y), y % 200 + 1);
  EXPECT_EQ(NonZeroOutside(1, 240, 230, 559, 458), 0);
  // Restored elsewhere, clipped.
  kit_.RestoreRect(1, 600, -100, h);
  EXPECT_EQ(kit_.Pixel(1, 639, 0), 330 % 200 + 1);
  kit_.FreeRect(h);
  kit_.FreeRect(h);     // freeing an empty handle does nothing
  kit_.FreeRect(1234);  // nor an unknown one
  kit_.SetMode640x480();
  kit_.RestoreRect(1, 0, 0, h);
  EXPECT_EQ(NonZeroOutside(0, 0, 0, -1, -1), 0);
  EXPECT_EQ(kit_.SaveRect(0, 0, 9, 9), h);  // the freed handle is given again
}

TEST_F(RectTest, TakenInsideTheClip) {
  kit_.FillRect(1, 8, 0, 0, 639, 479);
  kit_.SetClipRect(100, 100, 199, 199);
  const int handles[] = {kit_.SaveRect(50, 50, 149, 149), kit_.SaveRect(300, 300, 310, 310),
                         kit_.SaveRect(120, 120, 110, 130),
                         kit_.SaveRect(-40000, -40000, 40000, 40000)};
  EXPECT_NE(handles[0], 0);
  EXPECT_EQ(handles[1], 0);  // wholly outside the clip
  EXPECT_EQ(handles[2], 0);  // x2 < x1
  EXPECT_NE(handles[3], 0);
  kit_.SetMode640x480();
  kit_.RestoreRect(1, 0, 0, handles[0]);  // 50 x 50: the part inside the clip
  EXPECT_EQ(kit_.Pixel(0, 49, 49), 8);
  EXPECT_EQ(NonZeroOutside(0, 0, 0, 49, 49), 0);
  kit_.SetMode640x480();
  kit_.RestoreRect(1, 0, 0, handles[3]);
  EXPECT_EQ(NonZeroOutside(0, 0, 0, 99, 99), 0);
  int status = 0, free_kb = 0;
  kit_.XmsInit(status, free_kb);
  EXPECT_EQ(status, 1);
  EXPECT_GT(free_kb, 1000);
}

}  // namespace
}  // namespace kit_test
