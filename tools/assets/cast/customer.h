// The customer: a woman in a red coat and a yellow headscarf with a basket on her arm,
// seen from the front. The same woman comes to the bakery's window and tells the
// story of the first visit.
#pragma once

#include <cairo.h>

#include "core/shapes.h"

namespace assets::cast {

struct CustomerPose {
  bool talking = false;   // her mouth open
  bool pointing = false;  // her right arm raised to point
  bool paying = false;    // her right hand held out with a coin
};

// Her feet at `feet`, 120 pixels tall at `scale` 1.
void DrawCustomer(cairo_t* cr, const CustomerPose& pose, Point feet, double scale);

// The coin she pays with, lying flat, centred at (x, y).
void DrawCoin(cairo_t* cr, double x, double y);

}  // namespace assets::cast
