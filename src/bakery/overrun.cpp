#include <string>

#include "bakery/bakery.h"
#include "game/exit_sequence.h"
#include "game/game.h"
#include "game/scene.h"
#include "platform/kit/kit.h"

namespace game {
namespace {

void OverrunFrame(Game& g, int frame) {
  auto& kit = g.machine.kit();
  auto& w = g.world;
  const bool sound = g.settings.SoundOff == 0;
  if (frame == -20) kit.ShowPcx(1, 0, 0, "dane/film10.pcx");
  if (frame == -15 && sound) StartClip(g, 10000);  // the loaded "dane/oo.wav"
  // 20 to 24: film9 down to film5.
  if (frame >= 20 && frame <= 24) {
    kit.ShowPcx(1, 183, 126, "dane/film" + std::to_string(29 - frame) + ".pcx");
  }
  // 30 to 41: film11 up to film22.
  if (frame >= 30 && frame <= 41) {
    kit.ShowPcx(1, 147, 58, "dane/film" + std::to_string(frame - 19) + ".pcx");
  }
  if (frame == 60) kit.FillRect(1, 0, 0, 0, 320, 200);
  if (frame == 61) kit.ShowPcx(1, 30, 70, "dane/KONIEC.pcx");
  if (frame == 62) {
    // The title blinks: back to 60, so 61 and 62 come again, eleven times in all.
    kit.ShowPcx(1, 30, 70, "dane/KONIEC1.pcx");
    w.SequenceFrame = 60;
    w.SequenceRepeats += 1;
    if (w.SequenceRepeats > 10) {
      w.SequenceFrame = 63;
      w.SequenceRepeats = 0;
    }
  }
  if (frame == 64) kit.ShowPcx(1, 30, 70, "dane/KONIEC2.pcx");
  if (frame == 65) kit.ShowPcx(1, 30, 70, "dane/KONIEC3.pcx");
  if (frame == 66) kit.ShowPcx(1, 30, 70, "dane/KONIEC4.pcx");
  if (frame == 67) kit.ShowPcx(1, 30, 70, "dane/KONIEC45.pcx");
  if (frame == 68) kit.ShowPcx(1, 30, 70, "dane/KONIEC5.pcx");
  if (frame == 69 && sound) PlayClip(g, "dane/koniec.wav", 5410);
}

}  // namespace

void RunOverrunEnding(Game& g) {
  auto& w = g.world;
  TraceScene(g, "overrun", "begin");
  // 320x200 for good: the closing pictures after it show only their top-left quarter.
  g.machine.kit().SetMode320x200();
  BuildGamePalette(g);
  w.SequenceFrame = -21;
  PlayClip(g, "dane/off.wav", 7420);
  LoadClip(g, "dane/oo.wav");
  w.SequenceRepeats = 0;
  for (;;) {
    WaitPast(g, w.SequenceTickTime, 0.1f);
    w.SequenceFrame += 1;
    OverrunFrame(g, static_cast<int>(w.SequenceFrame));
    if (w.SequenceFrame > 100) break;
  }
  TraceScene(g, "overrun", "end");
  ExitSequence(g);
}

}  // namespace game
