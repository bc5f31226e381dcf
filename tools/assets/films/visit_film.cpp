// The first customer's story: she tells the baker that something squeaks and scratches
// in the back room behind the boarded passage; he tears the boards off. film1 and
// film4 fill the screen, film3 and film2 replace its right part (from column 150).
#include <cairo.h>

#include "cast/baker.h"
#include "cast/customer.h"
#include "cast/props.h"
#include "films/compose.h"
#include "films/effects.h"
#include "films/sequences.h"
#include "pictures/bakery.h"
#include "pictures/paint.h"

namespace assets {

namespace {

// The bakery at full size, seen from column 0, row 100: the passage in the right part.
void PassageView(cairo_t* cr, bool blocked) {
  PaintAt(cr, RenderBakery({.block = blocked}), 0, -100);
}

Drawing AtTheCounter() {
  const Bubble bubble{
      8,          6,
      200,        54,
      {250, 104}, "Dzień dobry, panie piekarzu!\nNa zapleczu coś piszczy\ni chrobocze! Boję się!"};
  return {320,
          200,
          [bubble](cairo_t* cr) {
            DrawRoomAt(
                cr, [](cairo_t* c) { DrawBakery(c, {.block = true}); }, 0.5, 0, -28);
            ContactShadow(cr, 178, 186, 17, 3);
            cast::DrawBaker(cr, cast::BakerStanding(cast::View::Front, false),
                            cast::StandingAt({178, 186}, 120 * 0.62));
            ContactShadow(cr, 268, 192, 20, 3);
            cast::DrawCustomer(cr, {true, false}, {268, 192}, 0.78);
            SpeechBubble(cr, bubble);
          },
          {},
          BubbleText(bubble)};
}

Drawing PointingAtThePassage() {
  const Bubble bubble{4, 4, 142, 52, {96, 86}, "To za tymi deskami!\nNiech pan tam zajrzy!"};
  return {320,
          200,
          [bubble](cairo_t* cr) {
            PassageView(cr, true);
            ContactShadow(cr, 86, 198, 26, 4);
            cast::DrawCustomer(cr, {true, true}, {86, 198}, 1.0);
            SpeechBubble(cr, bubble);
          },
          {},
          BubbleText(bubble)};
}

Drawing TearingTheBoards() {
  return {320,
          200,
          [](cairo_t* cr) {
            PassageView(cr, false);
            // The boards: one still nailed across, one torn off in his hands.
            cairo_save(cr);
            cairo_translate(cr, 240, 112);
            cairo_rotate(cr, -0.5);
            cairo_rectangle(cr, -34, -5, 68, 10);
            InkRamp(cr, 0, -5, 0, 5, {92, 80, 68});
            FillOutline(cr, 62, 1.2);
            cairo_restore(cr);
            cairo_rectangle(cr, 206, 150, 64, 10);
            InkRamp(cr, 0, 150, 0, 160, {90, 78, 66});
            FillOutline(cr, 62, 1.2);
            ContactShadow(cr, 262, 198, 26, 4);
            cast::DrawBaker(cr, cast::BakerStanding(cast::View::Front, true),
                            cast::StandingAt({262, 198}, 120 * 0.95));
            cast::DrawStar(cr, 212, 98, 14, 101, 140);
          },
          {},
          {{"TRACH!", Face::SansLarge, 166, 18, 104, 62, 2}},
          150,
          0,
          170,
          200};
}

Drawing PassageOpen() {
  const Bubble bubble{156, 4,         160,
                      52,  {282, 78}, "Przejście wolne!\nIdę sprawdzić,\nco tam piszczy."};
  return {320,
          200,
          [bubble](cairo_t* cr) {
            PassageView(cr, false);
            for (int k = 0; k < 3; ++k) {  // the boards on the floor
              cairo_save(cr);
              cairo_translate(cr, 214 + k * 14, 188 - k * 4);
              cairo_rotate(cr, -0.15 + k * 0.12);
              cairo_rectangle(cr, -30, -4, 60, 8);
              InkRamp(cr, 0, -4, 0, 4, {92, 80, 68});
              FillOutline(cr, 62, 1.2);
              cairo_restore(cr);
            }
            ContactShadow(cr, 280, 198, 26, 4);
            cast::DrawBaker(cr, cast::BakerStanding(cast::View::Front, true),
                            cast::StandingAt({280, 198}, 120 * 0.95));
            SpeechBubble(cr, bubble);
          },
          {},
          BubbleText(bubble),
          150,
          0,
          170,
          200};
}

}  // namespace

Drawing VisitFilm(int k) {
  switch (k) {
    case 1:
      return AtTheCounter();
    case 4:
      return PointingAtThePassage();
    case 3:
      return TearingTheBoards();
    default:
      return PassageOpen();
  }
}

}  // namespace assets
