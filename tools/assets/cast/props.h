// The things the cast holds, throws and stands among, each drawn once for the rooms,
// the sprites and the films: roll, broom, cake, cheese, peel, key, sack, barrel, and
// the small marks (star, ear of wheat).
#pragma once

#include <cairo.h>

#include "core/shapes.h"

namespace assets::cast {

// A bread roll (kaiser roll) centred at (cx, cy) with half-width rx, half-height ry.
void DrawRoll(cairo_t* cr, double cx, double cy, double rx, double ry);
// A broom from the top of its handle to the tip of its bristles; `scale` 1 has
// bristles 17 pixels long.
void DrawBroom(cairo_t* cr, Point top, Point tip, double scale = 1.0);
// A cream cake on its plate, centred at `at`, seen from the side; 30 pixels wide at
// scale 1; `tiers` 1 or 2.
void DrawCake(cairo_t* cr, Point at, double scale, int tiers = 1);
// A wedge of cheese with holes, centred at `at`, about 2r wide, turned by `angle`.
void DrawCheese(cairo_t* cr, Point at, double r, double angle);
// The baker's wooden peel from the grip to the middle of its blade; the blade's half
// width; `rolls` 0 none, 1-3 baked rolls lying on it.
void DrawPeel(cairo_t* cr, Point grip, Point blade, double half_width, int rolls);
// A big old key with its ring at (x, y), pointing along `angle`.
void DrawKey(cairo_t* cr, double x, double y, double scale, double angle);
// A sack of flour standing with the middle of its foot at `foot`, 58 pixels tall at
// scale 1; `lit` its lightest grey.
void DrawSack(cairo_t* cr, Point foot, double scale, int lit = 54);
// A barrel standing with the middle of its foot at `foot`.
void DrawBarrel(cairo_t* cr, Point foot, double width, double height);
// A five-point star.
void DrawStar(cairo_t* cr, double cx, double cy, double r, int fill, int outline);
// An ear of wheat from (x, y) leaning by `angle`.
void DrawWheatEar(cairo_t* cr, double x, double y, double length, double angle);

}  // namespace assets::cast
