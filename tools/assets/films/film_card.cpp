#include "pictures/paint.h"
#include "films/sequences.h"

namespace assets {

Image FilmCard(int w, int h, const std::string& caption) {
  return Render(w, h, [&](cairo_t* cr) {
    InkRamp(cr, 0, 0, 0, h, {62, 61, 2});
    cairo_paint(cr);
    cairo_rectangle(cr, 3.5, 3.5, w - 7, h - 7);
    Ink(cr, 90);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    CentredText(cr, caption, "DejaVu Sans Bold 9", w / 2.0, h / 2.0 - 8, 56, 2);
  }, Dithered(6));
}

}  // namespace assets
