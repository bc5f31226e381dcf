// The overrun ending: the cockroaches swarm over the bakery (film10), eat the basket
// empty (film9 down to film5, an inset at (183,126)), chase the baker out and take over
// the sign (film11 to film22, a panel at (147,58) that covers the inset).
#include <cairo.h>

#include <cmath>

#include "cast/baker.h"
#include "cast/cockroach.h"
#include "cast/props.h"
#include "core/text.h"
#include "films/compose.h"
#include "films/effects.h"
#include "films/sequences.h"
#include "pictures/bakery.h"
#include "pictures/paint.h"

namespace assets {

namespace {

// A swarm of cockroaches over a rectangle, fixed by the seed; `step` moves them on.
void Swarm(cairo_t* cr, double x, double y, double w, double h, int count, double scale, int seed,
           int step) {
  for (int k = 0; k < count; ++k) {
    const double angle = Hash(k, seed, 1) * 2 * M_PI;
    const double px = x + Hash(k, seed, 2) * w + std::cos(angle) * step * 3;
    const double py = y + Hash(k, seed, 3) * h + std::sin(angle) * step * 3;
    cast::DrawCockroach(cr, {px, py}, 0.85 * scale * (0.8 + 0.4 * Hash(k, seed, 4)), angle,
                        step + k);
  }
}

Drawing Overrun() {
  return {320,
          200,
          [](cairo_t* cr) {
            DrawRoomAt(
                cr, [](cairo_t* c) { DrawBakery(c, {.rolls = false}); }, 0.5, 0, -28);
            cairo_rectangle(cr, 0, 0, 320, 200);  // the lights go dim and red
            Ink(cr, 150, 0.18);
            cairo_fill(cr);
            Swarm(cr, 0, 110, 320, 90, 26, 0.5, 10, 0);
            Swarm(cr, 20, 30, 110, 70, 7, 0.4, 11, 0);
            Swarm(cr, 200, 0, 110, 60, 6, 0.4, 12, 0);
          },
          {},
          {{"KARALUCHY!", Face::SerifLarge, 8, 4, 150, 2, 0},
           {"opanowały piekarnię...", Face::Label, 12, 32, 104, 2}}};
}

// The basket eaten empty: film9 has five rolls left, film5 one.
Drawing Basket(int k) {
  const int w = 137, h = 74, rolls = k - 4;
  return {w,
          h,
          [=](cairo_t* cr) {
            InkRamp(cr, 0, 0, 0, h, {70, 64});
            cairo_paint(cr);
            // The basket, wide and low.
            cairo_move_to(cr, 14, 34);
            cairo_line_to(cr, 123, 34);
            cairo_line_to(cr, 112, 66);
            cairo_line_to(cr, 25, 66);
            cairo_close_path(cr);
            InkRamp(cr, 0, 34, 0, 66, {98, 88, 74});
            FillOutline(cr, 62, 1.5);
            Ink(cr, 72);
            cairo_set_line_width(cr, 1);
            for (int r = 0; r < 4; ++r) {  // the wicker
              cairo_move_to(cr, 18 + r * 2, 42 + r * 6);
              cairo_line_to(cr, 119 - r * 2, 42 + r * 6);
            }
            cairo_stroke(cr);
            for (int r = 0; r < rolls; ++r)
              cast::DrawRoll(cr, 30 + r * 19, 32 - (r % 2) * 3, 11, 8);
            for (int c = 0; c < 9 - rolls; ++c) {  // crumbs where rolls were
              Ink(cr, 96);
              cairo_arc(cr, 110 - c * 9 + Hash(c, k, 1) * 5, 31 + Hash(c, k, 2) * 3, 1.5, 0,
                        2 * M_PI);
              cairo_fill(cr);
            }
            Swarm(cr, 10, 14, 115, 30, 3 + (9 - k) * 2, 0.55, 20 + k, k);
            PanelBorder(cr, w, h);
          },
          {},
          {{k % 2 ? "Chrup!" : "Chrup! Chrup!", Face::Small, 8, 5, 104, 2}}};
}

// The baker flees (film11-16), then the cockroaches take the sign (film17-22).
Drawing Panel(int k) {
  const int w = 173, h = 142;
  std::vector<TextLabel> text;
  if (k <= 16) {
    const int t = k - 11;
    text.push_back({t % 2 ? "Ratunku!" : "Ratunku!!", Face::Label, 8 + t * 12, 8, 104, 2});
  } else if (k == 22) {
    text = {Centred({"KARALUCH", Face::Serif, 93, 34, 150, 2}),
            Centred({"& S-KA", Face::Label, 93, 51, 104, 2}),
            {"Teraz to nasza piekarnia!", Face::Small, 8, 125, 104, 2}};
  }
  return {w,
          h,
          [=](cairo_t* cr) {
            if (k <= 16) {
              DrawRoomAt(
                  cr, [](cairo_t* c) { DrawBakery(c, {.rolls = false}); }, 0.75, -170, -110);
              const int t = k - 11;  // 0..5
              const double bx = 60 + t * 26, by = 132 - (t % 2) * 4;
              ContactShadow(cr, bx, by, 22, 3);
              cast::DrawBaker(cr, cast::BakerStanding(cast::View::Front, true),
                              cast::StandingAt({bx, by}, 120 * 0.8));
              for (int d = 0; d < 2; ++d) {  // drops of fright flying off his head
                Ellipse(cr, bx - 16 + d * 30, by - 80 - d * 6, 2, 3);
                Ink(cr, 57);
                FillOutline(cr, 20, 1);
              }
              Swarm(cr, -20 + t * 22, 90, 70, 46, 9, 0.6, 30, t);
            } else {
              PaintAt(cr, RenderBakery({.rolls = false}), -400, -40);
              const int t = k - 17;  // 0..5
              if (t < 5) {
                Swarm(cr, 30, 30 - t * 4, 120, 40, 3 + t * 2, 0.6, 40, t);
              } else {
                // The sign painted over with the new owners' name.
                cairo_rectangle(cr, 33, 33, 120, 34);
                InkRamp(cr, 0, 33, 0, 67, {66, 62});
                FillOutline(cr, 2, 1.5);
                Swarm(cr, 20, 74, 130, 50, 8, 0.6, 41, 0);
              }
            }
            PanelBorder(cr, w, h);
          },
          {},
          text};
}

}  // namespace

Drawing OverrunFilm(int k) {
  if (k == 10) return Overrun();
  if (k <= 9) return Basket(k);
  return Panel(k);
}

}  // namespace assets
