// The end title on black at (30,70): "KONIEC" blinks between glowing and dim
// (KONIEC, KONIEC1), then a row of rolls rolls in under it (KONIEC2, 3, 4, 45) and
// the thanks come (KONIEC5). All are the same size, so each covers the one before.
#include <cairo.h>

#include "cast/props.h"
#include "core/logo.h"
#include "core/text.h"
#include "films/sequences.h"
#include "pictures/paint.h"

namespace assets {

namespace {

constexpr int kWidth = 260, kHeight = 90;

// The word, lettered like the game's title when lit, in dark browns when dim.
void Title(Image& image, bool lit) {
  const Image logo = Logo("KONIEC", lit ? LogoStyle{.face = Face::SerifLarge,
                                                    .bands = {104, 108, 114, 122},
                                                    .highlight = 101,
                                                    .outline = 62,
                                                    .outline_width = 2,
                                                    .shadow = 2,
                                                    .shadow_offset = 2}
                                        : LogoStyle{.face = Face::SerifLarge,
                                                    .bands = {72, 70, 68, 66},
                                                    .highlight = 76,
                                                    .outline = 2,
                                                    .outline_width = 2,
                                                    .shadow = 1,
                                                    .shadow_offset = 2});
  PasteOver(image, logo, (kWidth - logo.width) / 2, 2);
}

}  // namespace

Drawing EndTitle(int k) {
  std::vector<TextLabel> text;
  if (k == 5) text.push_back(Centred({"Dziękujemy za grę!", Face::Label, kWidth / 2, 72, 56, 2}));
  return {kWidth, kHeight,
          [k](cairo_t* cr) {
            Ink(cr, 0);
            cairo_paint(cr);
            if (k != 1) {
              cairo_save(cr);  // a flat glow behind the word, fading to black
              cairo_translate(cr, kWidth / 2.0, 24);
              cairo_scale(cr, 1, 0.3);
              InkGlow(cr, 0, 0, 130, {130, 96, 66, 0});
              cairo_paint(cr);
              cairo_restore(cr);
            }
            // The rolls come in from the left, one more each frame.
            const int rolls = k == 0 || k == 1 ? 0 : k == 45 ? 4 : k == 5 ? 5 : k - 1;
            for (int r = 0; r < rolls; ++r) cast::DrawRoll(cr, 62 + r * 34, 60, 13, 9);
          },
          [k](Image& image) { Title(image, k != 1); }, text};
}

}  // namespace assets
