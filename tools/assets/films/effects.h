// What the films draw besides the cast: speech bubbles, bursts, steam and sparks.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "core/assets.h"
#include "core/shapes.h"

namespace assets {

// A speech bubble (x, y, w, h) with its tail pointing to `tail`, and its lines of text
// ("\n" between them) in a face, centred inside.
struct Bubble {
  double x, y, w, h;
  Point tail;
  std::string text;
  Face face = Face::Small;
};
void SpeechBubble(cairo_t* cr, const Bubble& bubble);
std::vector<TextLabel> BubbleText(const Bubble& bubble);

// A burst of lines around (x, y), for a hit.
void Burst(cairo_t* cr, double x, double y, double r);

// Curls of steam rising from (x, y); `phase` moves them.
void Steam(cairo_t* cr, double x, double y, double height, int phase);

// Sparks and embers flying from (x, y) to the side `dir` (-1 left, 1 right).
void Sparks(cairo_t* cr, double x, double y, double dir, int seed);

}  // namespace assets
