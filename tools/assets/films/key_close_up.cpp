// The storeroom key close-up, 200x100 at (120,50), above the line the scene writes at
// row 150: the key turns round and round in a warm glow (klucz3-klucz15) and comes to
// rest with its tag "MAGAZYN" and a sparkle (klucz16).
#include <cairo.h>

#include <cmath>

#include "cast/props.h"
#include "core/text.h"
#include "films/sequences.h"
#include "pictures/paint.h"

namespace assets {

namespace {

constexpr int kWidth = 200, kHeight = 100;
constexpr double kScale = 2.0;

void Tag(cairo_t* cr) {
  // A card on a string from the ring.
  cairo_move_to(cr, 58, 50);
  cairo_curve_to(cr, 54, 66, 44, 70, 40, 72);
  Ink(cr, 40);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 6, 71, 66, 17);
  InkRamp(cr, 0, 71, 0, 88, {56, 48});
  FillOutline(cr, 20, 1);
}

}  // namespace

Drawing KeyCloseUp(int k) {
  std::vector<TextLabel> text;
  if (k == 16) text.push_back(Centred({"MAGAZYN", Face::Small, 39, 74, 6}));
  return {kWidth,
          kHeight,
          [k](cairo_t* cr) {
            Ink(cr, 0);
            cairo_paint(cr);
            cairo_save(cr);
            cairo_translate(cr, kWidth / 2.0, 44);
            cairo_scale(cr, 1, 0.45);
            InkGlow(cr, 0, 0, 96, {120, 96, 66, 0});
            cairo_paint(cr);
            cairo_restore(cr);
            const bool rest = k == 16;
            const double turn = rest ? 0 : 2 * M_PI * (k - 3) / 13.0;
            double squeeze = std::cos(turn);
            if (std::fabs(squeeze) < 0.08) squeeze = squeeze < 0 ? -0.08 : 0.08;
            cairo_save(cr);
            cairo_translate(cr, kWidth / 2.0, 40 - 5 * std::sin(turn));  // it bobs as it turns
            cairo_scale(cr, squeeze, 1);
            cast::DrawKey(cr, -22 * kScale, 0, kScale, 0);
            cairo_restore(cr);
            if (rest) {
              Tag(cr);
              cast::DrawStar(cr, 150, 30, 7, 101, 110);
              cast::DrawStar(cr, 74, 20, 4, 101, 110);
            } else {
              // A glint that runs along the shaft as it turns.
              const double gx = kWidth / 2.0 + squeeze * (-50 + 100 * (k - 3) / 13.0);
              cast::DrawStar(cr, gx, 36 - 5 * std::sin(turn), 3.5, 101, 104);
            }
          },
          {},
          text};
}

}  // namespace assets
