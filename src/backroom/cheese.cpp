#include <cmath>

#include "backroom/backroom.h"
#include "game/game.h"
#include "game/sprites.h"

namespace game {
namespace {

constexpr uint32_t kCheeseImage = 2600;  // in SmallImageBank

// Aimed at where the hero stands now; the flight is measured along y.
void Launch(const WorldState& w, CheeseThrow& c, float start_x, float start_y) {
  c.StartX = start_x;
  c.StartY = start_y;
  c.TargetX = w.HeroX + 440;
  c.TargetY = w.HeroY + 330;
  c.Span = std::fabs(c.TargetY - c.StartY);
  if (c.Span == 0) c.Span = 1;
  const float dy = c.TargetY - c.StartY;
  c.DirY = dy > 0 ? 1.0f : dy < 0 ? -1.0f : 0.0f;
  c.InFlight = 1;
}

float CheeseX(const CheeseThrow& c) { return c.StartX + c.OffsetX; }
float CheeseY(const CheeseThrow& c) { return c.Progress * c.DirY + c.StartY; }

// 10 pixels of y per step; past the target the flight ends back at the start.
void Fly(Game& g, CheeseThrow& c) {
  c.Progress += 10;
  if (c.Span < c.Progress) {
    c.InFlight = 0;
    c.Progress = 0;
  }
  c.OffsetX = (c.TargetX - c.StartX) * c.Progress / c.Span;
  PutSmallImage(g, kCheeseImage, CheeseX(c), CheeseY(c));
}

// Only a cheese in the air hits: one at rest lies at its mouse's hole (the front
// one below the room's clip, out of sight).
bool InHeroBox(const WorldState& w, const CheeseThrow& c, bool lower_bound) {
  if (c.InFlight != 1) return false;
  const float x = CheeseX(c), y = CheeseY(c);
  if (!(x > w.HeroX + 400 && x < w.HeroX + 470 && y < w.HeroY + 350)) return false;
  return !lower_bound || y > w.HeroY + 310;
}

}  // namespace

void UpdateCheese(Game& g) {
  auto& w = g.world;
  if (w.CurrentRoom != 1) return;
  CheeseThrow& back = w.BackCheese;
  CheeseThrow& front = w.FrontCheese;
  if (w.BackMouseStep == 60) Launch(w, back, 120, 180);
  if (back.InFlight == 1) Fly(g, back);
  if (w.FrontMouseStep == 36 && front.ThrownThisCycle == 0) {
    Launch(w, front, 245, 359);
    front.Progress = 0;
  }
  // A stun freezes the front mouse at step 49, so its cheese flies on.
  if (w.FrontMouseStep > 36 && front.InFlight == 1) {
    Fly(g, front);
    front.ThrownThisCycle = 1;  // also in the step its flight ends: one throw a cycle
  }
  // The front cheese comes up from below: no lower bound in y.
  if (InHeroBox(w, front, false)) {
    w.HeroAction = 1;
    w.FrontCheeseHit = 1;
  }
  if (InHeroBox(w, back, true)) {
    w.HeroAction = 1;
    w.BackCheeseHit = 1;
  }
}

}  // namespace game
