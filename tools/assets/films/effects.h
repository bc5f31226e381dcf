// What the films draw besides the cast: speech bubbles, bursts, steam and sparks.
#pragma once

#include <cairo.h>

#include <string>

#include "core/shapes.h"

namespace assets {

// A speech bubble with its tail pointing to `tail`; the text is centred inside.
void SpeechBubble(cairo_t* cr, double x, double y, double w, double h, Point tail,
                  const std::string& text, const std::string& font);

// A burst of lines around (x, y), for a hit.
void Burst(cairo_t* cr, double x, double y, double r);

// Curls of steam rising from (x, y); `phase` moves them.
void Steam(cairo_t* cr, double x, double y, double height, int phase);

// Sparks and embers flying from (x, y) to the side `dir` (-1 left, 1 right).
void Sparks(cairo_t* cr, double x, double y, double dir, int seed);

}  // namespace assets
