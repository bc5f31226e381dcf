// Figures drawn in the screens: the baker, a mouse, a key, wheat ears.
#pragma once

#include <cairo.h>

namespace assets {

// The baker standing, feet at (x, y), `scale` 1 = 120 pixels tall; `arm_up` raises his
// right arm (holding up what he found).
void Baker(cairo_t* cr, double x, double y, double scale, bool arm_up);
// The baker's tall cap and its band, in his own units (the band's top at y -101);
// `shade` is the colour of the cap's shaded right side.
void BakersCap(cairo_t* cr, int shade);
// A mouse lying stunned (stars above) or sitting, centred at (x, y), facing left or right.
void Mouse(cairo_t* cr, double x, double y, double scale, bool stunned, bool facing_left);
// A big old key with its ring at (x, y), pointing along `angle`.
void Key(cairo_t* cr, double x, double y, double scale, double angle);
// An ear of wheat from (x, y) leaning by `angle`.
void WheatEar(cairo_t* cr, double x, double y, double length, double angle);
// A five-point star.
void Star(cairo_t* cr, double cx, double cy, double r, int fill, int outline);

}  // namespace assets
