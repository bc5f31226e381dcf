// The end title on black at (30,70): "KONIEC" blinks between glowing and dim
// (KONIEC, KONIEC1), then a row of rolls rolls in under it (KONIEC2, 3, 4, 45) and
// the thanks come (KONIEC5). All are the same size, so each covers the one before.
#include <cairo.h>

#include "cast/props.h"
#include "films/sequences.h"
#include "pictures/paint.h"

namespace assets {

namespace {

constexpr int kWidth = 260, kHeight = 90;

void Title(cairo_t* cr, bool lit) {
  const char* font = "DejaVu Serif Bold 30";
  Canvas probe(1, 1);
  const TextSize size = DrawText(probe.cr(), "KONIEC", font, 0, 0);
  const double x = (kWidth - size.width) / 2.0;
  if (lit) {
    cairo_save(cr);  // a flat glow behind the word, fading to black
    cairo_translate(cr, kWidth / 2.0, 24);
    cairo_scale(cr, 1, 0.3);
    InkGlow(cr, 0, 0, 130, {130, 96, 66, 0});
    cairo_paint(cr);
    cairo_restore(cr);
  }
  OutlinedText(cr, "KONIEC", font, x, 0, lit ? 104 : 70, lit ? 62 : 2);
}

}  // namespace

Image EndTitle(int k) {
  return Render(
      kWidth, kHeight,
      [k](cairo_t* cr) {
        Ink(cr, 0);
        cairo_paint(cr);
        Title(cr, k != 1);
        // The rolls come in from the left, one more each frame.
        const int rolls = k == 0 || k == 1 ? 0 : k == 45 ? 4 : k == 5 ? 5 : k - 1;
        for (int r = 0; r < rolls; ++r) cast::DrawRoll(cr, 62 + r * 34, 60, 13, 9);
        if (k == 5)
          CentredText(cr, "Dziękujemy za grę!", "DejaVu Sans Bold 9", kWidth / 2.0, 72, 56, 2);
      },
      Dithered(6));
}

}  // namespace assets
