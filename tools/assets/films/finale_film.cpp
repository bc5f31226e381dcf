// The final film after the cheese defeat: the dazed baker in the back room (film25),
// the back mouse lifts a great wedge of cheese (film24, film23), throws it at his head
// again and again (film31, 32, 31, 33: "ŁUP!"), he topples over (film34-38), and the
// mouse takes his broom and marches round him in triumph (film39, film40).
#include <cairo.h>

#include <cmath>

#include "cast/baker.h"
#include "cast/mouse.h"
#include "cast/props.h"
#include "core/text.h"
#include "films/compose.h"
#include "films/effects.h"
#include "films/sequences.h"
#include "pictures/back_room.h"
#include "pictures/paint.h"

namespace assets {

namespace {

// The baker turned about his feet by `tilt` (0 upright, pi/2 flat on his back).
void FallingBaker(cairo_t* cr, Point feet, double scale, double tilt, bool arm_up) {
  cairo_save(cr);
  cairo_translate(cr, feet.x, feet.y);
  cairo_rotate(cr, tilt);
  cast::DrawBaker(cr, cast::BakerStanding(cast::View::Front, arm_up),
                  cast::StandingAt({0, 0}, 120 * scale));
  cairo_restore(cr);
}

void Dizzy(cairo_t* cr, double x, double y, double r, int phase) {
  for (int k = 0; k < 3; ++k) {
    const double a = phase * 0.9 + k * 2.1;
    cast::DrawStar(cr, x + std::cos(a) * r, y + std::sin(a) * r * 0.35, 4.5, 101, 110);
  }
}

Drawing Dazed() {
  const Bubble bubble{8, 30, 104, 36, {70, 100}, "Hi, hi, hi!\nDostał serem!"};
  std::vector<TextLabel> text = BubbleText(bubble);
  text.push_back({"Myszy górą!", Face::SerifLarge, 150, 4, 104, 2, 0});
  return {320,
          200,
          [bubble](cairo_t* cr) {
            DrawRoomAt(
                cr, [](cairo_t* c) { DrawBackRoom(c, {}); }, 0.5, 0, -40);
            ContactShadow(cr, 204, 176, 20, 3);
            FallingBaker(cr, {200, 176}, 0.7, 0.12, false);
            cast::DrawCheese(cr, {196, 94}, 7, 0.3);  // stuck on his cap
            cast::DrawCheese(cr, {214, 176}, 6, -0.2);
            cast::DrawCheese(cr, {176, 180}, 5, 0.5);
            Dizzy(cr, 194, 88, 18, 0);
            ContactShadow(cr, 70, 132, 8, 2);
            cast::DrawMouse(cr, {cast::MousePose::Posture::Standing, {80, 108}, {66, 112}, 0},
                            {70, 132}, 0.5, false);
            SpeechBubble(cr, bubble);
          },
          {},
          text};
}

// The back room's floor close up, behind the panels.
void Floor(cairo_t* cr, double dx, double dy) { PaintAt(cr, RenderBackRoom({}), dx, dy); }

Drawing Lifting(bool raised) {
  return {199,
          158,
          [raised](cairo_t* cr) {
            Floor(cr, -40, -150);
            if (raised) {
              ContactShadow(cr, 90, 140, 22, 4);
              cast::DrawMouse(cr, {cast::MousePose::Posture::Standing, {104, 40}, {84, 42}, 0},
                              {90, 140}, 1.6, false);
              cast::DrawCheese(cr, {100, 30}, 26, -0.1);
            } else {
              ContactShadow(cr, 80, 140, 22, 4);
              cast::DrawMouse(cr, {cast::MousePose::Posture::Standing, {118, 112}, {100, 116}, 1},
                              {80, 140}, 1.6, false);
              cast::DrawCheese(cr, {136, 124}, 26, 0);
            }
            PanelBorder(cr, 199, 158);
          },
          {},
          {{raised ? "Hop!" : "Uff...", Face::Sans, 130, 8, 104, 2}}};
}

// film31-33: the mouse on the left throws, the baker's head on the right.
Drawing Throw(int k) {
  std::vector<TextLabel> text;
  if (k == 33) text.push_back({"ŁUP!", Face::SansLarge, 118, 6, 150, 2, 0});
  return {213,
          161,
          [k](cairo_t* cr) {
            Floor(cr, -60, -140);
            cast::DrawBaker(cr, cast::BakerStanding(cast::View::Front, false),
                            cast::StandingAt({170, 250}, 120 * 1.7));
            if (k == 31) {
              ContactShadow(cr, 46, 154, 18, 3);
              cast::DrawMouse(cr, {cast::MousePose::Posture::Standing, {60, 66}, {42, 70}, 0},
                              {46, 154}, 1.3, false);
              cast::DrawCheese(cr, {58, 58}, 16, -0.2);
            } else if (k == 32) {
              ContactShadow(cr, 46, 154, 18, 3);
              cast::DrawMouse(cr, {cast::MousePose::Posture::Standing, {86, 90}, {42, 96}, 1},
                              {46, 154}, 1.3, false);
              cast::DrawCheese(cr, {112, 62}, 16, 0.6);
            } else {
              ContactShadow(cr, 46, 154, 18, 3);
              cast::DrawMouse(cr, {cast::MousePose::Posture::Standing, {76, 104}, {40, 100}, 0},
                              {46, 154}, 1.3, false);
              Burst(cr, 166, 62, 30);
              cast::DrawCheese(cr, {166, 66}, 16, 1.1);
            }
            PanelBorder(cr, 213, 161);
          },
          {},
          text};
}

// film34-38: he topples over; film39, 40: the mouse marches with his broom.
Drawing Topple(int k) {
  std::vector<TextLabel> text;
  if (k == 38) text.push_back({"Koniec z tobą!", Face::Label, 92, 8, 104, 2});
  if (k >= 39) text.push_back({"Raz, dwa! Raz, dwa!", Face::Label, 70, 8, 104, 2});
  return {213,
          161,
          [k](cairo_t* cr) {
            Floor(cr, -60, -140);
            const double tilts[] = {0.2, 0.55, 0.95, 1.35, 1.5, 1.5, 1.5};
            const int t = k - 34;
            const Point feet{t < 2 ? 68.0 : 30.0 + 38.0 * (t < 3), t < 2 ? 150.0 : 136.0};
            FallingBaker(cr, feet, 1.0, tilts[t], t == 0);
            for (int c = 0; c < 4; ++c)
              cast::DrawCheese(cr, {110 + c * 22.0, 150 - (c % 2) * 4.0}, 9, c * 0.7);
            if (t <= 4) {
              Dizzy(cr, feet.x + std::sin(tilts[t]) * 92, feet.y - std::cos(tilts[t]) * 92, 16, t);
              ContactShadow(cr, 186, 150, 14, 3);
              cast::DrawMouse(cr, {cast::MousePose::Posture::Standing, {170, 118}, {190, 120}, t},
                              {186, 150}, 1.0, true);
            } else {
              // The broom on its shoulder, the other paw swinging as it marches.
              const bool left = k == 40;
              const double mx = left ? 172 : 182;
              ContactShadow(cr, mx, 150, 14, 3);
              cast::DrawBroom(cr, {mx + 18, 86}, {mx - 16, 140}, 1.3);
              cast::DrawMouse(cr,
                              {cast::MousePose::Posture::Standing,
                               {mx - 6, 112},
                               {mx + 10, left ? 130.0 : 118.0},
                               k},
                              {mx, 150}, 1.0, true);
            }
            PanelBorder(cr, 213, 161);
          },
          {},
          text};
}

}  // namespace

Drawing FinaleFilm(int k) {
  if (k == 25) return Dazed();
  if (k == 24 || k == 23) return Lifting(k == 23);
  if (k <= 33) return Throw(k);
  return Topple(k);
}

}  // namespace assets
