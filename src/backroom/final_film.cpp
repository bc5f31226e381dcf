#include "backroom/backroom.h"
#include "game/exit_sequence.h"
#include "game/game.h"
#include "game/scene.h"
#include "platform/kit/kit.h"

namespace game {
namespace {

void Show(Game& g, int x, int y, const char* picture) { g.machine.kit().ShowPcx(1, x, y, picture); }

// One frame of the film: what its number draws and plays, and where it jumps.
void FilmFrame(Game& g) {
  auto& w = g.world;
  const float frame = w.SequenceFrame;
  if (frame == 1) Show(g, 0, 0, "dane/film25.pcx");
  if (frame == 12) Show(g, 121, 42, "dane/film24.pcx");
  if (frame == 13) Show(g, 121, 42, "dane/film23.pcx");
  if (frame == 14) Show(g, 107, 39, "dane/film31.pcx");
  if (frame == 15) Show(g, 107, 39, "dane/film32.pcx");
  if (frame == 16) Show(g, 107, 39, "dane/film31.pcx");
  if (frame == 17 && w.FilmLoopA < 6) {
    Show(g, 107, 39, "dane/film33.pcx");
    w.SequenceFrame = 13;
    w.FilmLoopA += 1;
    PlayClip(g, "dane/lu.wav", 18000);  // whatever the settings
  }
  if (frame == 18) Show(g, 107, 39, "dane/film34.pcx");
  if (frame == 19) Show(g, 107, 39, "dane/film35.pcx");
  if (frame == 20) Show(g, 107, 39, "dane/film36.pcx");
  if (frame == 21) Show(g, 107, 39, "dane/film37.pcx");
  if (frame == 22) Show(g, 107, 39, "dane/film38.pcx");
  if (frame == 23) {
    Show(g, 107, 39, "dane/film39.pcx");
    PlayClip(g, "dane/miotla.wav", 18000);  // whatever the settings
  }
  if (frame == 33) Show(g, 107, 39, "dane/film39.pcx");
  if (frame == 34 && w.FilmLoopB < 12) {
    Show(g, 107, 39, "dane/film40.pcx");
    w.SequenceFrame = 32;
    w.FilmLoopB += 1;
    if (g.settings.SoundOff == 0) PlayClip(g, "dane/krok1.wav", 11000);
  }
  if (frame == 40) g.machine.kit().FillRect(1, 0, 0, 0, 320, 200);
  if (frame == 41) Show(g, 30, 70, "dane/KONIEC.pcx");
  if (frame == 42) {
    Show(g, 30, 70, "dane/KONIEC1.pcx");
    w.SequenceFrame = 40;
    w.SequenceRepeats += 1;
  }
  if (frame == 44) Show(g, 30, 70, "dane/KONIEC2.pcx");
  if (frame == 45) Show(g, 30, 70, "dane/KONIEC3.pcx");
  if (frame == 46) Show(g, 30, 70, "dane/KONIEC4.pcx");
  if (frame == 47) Show(g, 30, 70, "dane/KONIEC45.pcx");
  if (frame == 48) Show(g, 30, 70, "dane/KONIEC5.pcx");
  if (frame == 49 && g.settings.SoundOff == 0) PlayClip(g, "dane/koniec.wav", 5410);
}

}  // namespace

// 168 frames in 320x200, then the closing pictures (in that mode only their
// top-left quarter shows). No key is read: keys pressed meanwhile stay queued.
void RunFinalFilm(Game& g) {
  auto& w = g.world;
  auto& kit = g.machine.kit();
  TraceScene(g, "final-film", "begin");
  kit.SetMode320x200();
  BuildGamePalette(g);
  w.SequenceFrame = 0;
  w.SequenceRepeats = 0;
  w.FilmLoopA = 0;
  w.FilmLoopB = 0;
  for (;;) {
    WaitPast(g, w.SequenceTickTime, 0.1f);
    w.SequenceFrame += 1;
    FilmFrame(g);
    if (w.SequenceRepeats > 10) {
      w.SequenceFrame = 43;
      w.SequenceRepeats = 0;
    }
    if (w.SequenceFrame > 100) break;
  }
  TraceScene(g, "final-film", "end");
  ExitSequence(g);
}

}  // namespace game
