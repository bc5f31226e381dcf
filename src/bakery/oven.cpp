#include <array>
#include <string>

#include "bakery/bakery.h"
#include "game/game.h"
#include "game/roll_icons.h"
#include "game/scene.h"
#include "platform/kit/kit.h"

namespace game {
namespace {

struct OvenFrame {
  int number;  // 1, 2, 3 ... : the picture's digit in "NEWn" / "NEWbn"
  int x, y;
  int din_rate_hz;  // 0: no start of the loaded clip
};

// Empty hands: frames 1 to 14, then the end.
constexpr std::array<OvenFrame, 14> kEmptyHanded{{{1, 243, 146, 0},
                                                  {0, 243, 151, 0},
                                                  {2, 242, 143, 0},
                                                  {3, 242, 143, 8000},
                                                  {4, 242, 143, 0},
                                                  {6, 242, 143, 9000},
                                                  {5, 242, 143, 0},
                                                  {7, 242, 143, 10000},
                                                  {5, 242, 143, 0},
                                                  {4, 242, 143, 11000},
                                                  {3, 242, 143, 0},
                                                  {2, 242, 143, 0},
                                                  {0, 243, 151, 0},
                                                  {1, 243, 146, 0}}};

// With the broom, every picture at (287,171): frames 1 to 15 ("dN" pictures; 0 for
// the frames that draw nothing), then the end.
constexpr std::array<int, 15> kBroom{1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 7, 4, 3, 2, 1};

void EmptyHandedFrame(Game& g, int frame) {
  const OvenFrame& f = kEmptyHanded[static_cast<size_t>(frame - 1)];
  // Until the passage is open the pictures show it blocked.
  const std::string stem = g.world.PassageOpen == 0 ? "dane/NEWb" : "dane/NEW";
  g.machine.kit().ShowPcx(1, f.x, f.y, stem + std::to_string(f.number) + ".pcx");
  if (f.din_rate_hz != 0) StartClip(g, f.din_rate_hz);  // each start cuts the one before
}

void BroomFrame(Game& g, int frame) {
  auto& w = g.world;
  const int picture = kBroom[static_cast<size_t>(frame - 1)];
  // The d5-d6 pair repeats five times in the first broom sequence of the run only.
  if ((picture == 5 || picture == 6) && !(w.SweepRepeats < 5)) return;
  if (picture != 0)
    g.machine.kit().ShowPcx(1, 287, 171, "dane/d" + std::to_string(picture) + ".pcx");
  if (picture == 6) {
    w.SequenceFrame = 4;
    w.SweepRepeats += 1;
  }
  if (picture == 8) StartClip(g, 18000);
}

}  // namespace

// Two stored oven pictures in turn; with the page flip the oven changes at every step.
void StepOvenFlicker(Game& g) {
  auto& w = g.world;
  if (w.CurrentRoom != 0) return;
  auto& kit = g.machine.kit();
  w.OvenFlickerPhase += 1;
  if (w.OvenFlickerPhase == 1) kit.RestoreRect(1, 295, 171, w.OvenRectA);
  if (w.OvenFlickerPhase > 1) {
    kit.RestoreRect(1, 295, 171, w.OvenRectB);
    w.OvenFlickerPhase = 0;
  }
}

void RunOvenSequence(Game& g) {
  auto& w = g.world;
  if (w.BakeRequest != 1) return;
  w.BakeRequest = 0;
  // The oven is worked with empty hands or with the broom; a request made while the
  // hero holds the cake is dropped.
  const bool empty_hands = w.HeldItem == 0;
  if (!empty_hands && w.HeldItem != 2) return;
  auto& kit = g.machine.kit();
  TraceScene(g, "oven", "begin");
  kit.SetDrawPage(0);
  kit.ShowPage(0, 0, 0);
  w.SequenceFrame = 0;
  PlayClip(g, "dane/off.wav", 11000);
  LoadClip(g, empty_hands ? "dane/din.wav" : "dane/kszyk.wav");
  for (;;) {
    WaitPast(g, w.SequenceTickTime, 0.2f);
    w.SequenceFrame += 1;
    const int frame = static_cast<int>(w.SequenceFrame);
    if (empty_hands) {
      if (frame <= 14) EmptyHandedFrame(g, frame);
      if (w.SequenceFrame > 14) break;
    } else {
      if (frame <= 15) BroomFrame(g, frame);
      if (w.SequenceFrame > 15) break;
    }
  }
  // The basket is full again; the strip is drawn here and, next step, on the other page.
  w.RollStripDirty = 1;
  kit.ShowPcx(1, 402, 0, "dane/BULKI1.pcx");
  w.RollsUsed = 0;
  kit.RestoreRect(1, 0, 0, w.RollStripRect);
  DrawRollIcons(g);
  TraceScene(g, "oven", "end");
}

}  // namespace game
