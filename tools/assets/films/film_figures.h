// Figures of the sequences: the baker seen from behind at the oven with his peel or
// broom, the cockroach, the customer, speech bubbles, steam and sparks.
#pragma once

#include <cairo.h>

#include <string>

namespace assets {

struct Point {
  double x, y;
};

// The baker from behind, feet at `feet`, 101 pixels tall at scale 1; his hands at the
// given points (absolute). Draw what he holds first: the body hides what is before him.
void BakerBack(cairo_t* cr, Point feet, double scale, Point left_hand, Point right_hand);

// The baker's wooden peel from the grip to the middle of its blade; the blade's half
// width; `rolls` 0 none, 1-3 baked rolls lying on it.
void Peel(cairo_t* cr, Point grip, Point blade, double half_width, int rolls);

// A broom from the top of the handle to the middle of the bristles' end.
void Broom(cairo_t* cr, Point top, Point bristles);

// A cockroach seen from above, head along `angle` (radians, 0 = right), 40 pixels
// long at scale 1; `step` moves the legs.
void Cockroach(cairo_t* cr, Point at, double scale, double angle, int step);

// The customer (a woman in a headscarf and coat with a basket), feet at `feet`,
// 120 pixels tall at scale 1; `talking` opens her mouth, `pointing` raises her arm.
void Customer(cairo_t* cr, Point feet, double scale, bool talking, bool pointing);

// A speech bubble with its tail pointing to `tail`; the text is centred inside.
void SpeechBubble(cairo_t* cr, double x, double y, double w, double h, Point tail,
                  const std::string& text, const std::string& font);

// A mouse standing on its hind legs, seen from the side, feet at `feet`, 60 pixels
// tall at scale 1, facing right (or left); its paws at the given points; `step`
// swaps the feet.
void StandingMouse(cairo_t* cr, Point feet, double scale, bool facing_left, Point front_paw,
                   Point back_paw, int step);

// A wedge of cheese with holes, centred at `at`, about 2r wide, turned by `angle`.
void Cheese(cairo_t* cr, Point at, double r, double angle);

// A burst of lines around (x, y), for a hit.
void Burst(cairo_t* cr, double x, double y, double r);

// Curls of steam rising from (x, y); `phase` moves them.
void Steam(cairo_t* cr, double x, double y, double height, int phase);

// Sparks and embers flying from (x, y) to the side `dir` (-1 left, 1 right).
void Sparks(cairo_t* cr, double x, double y, double dir, int seed);

}  // namespace assets
