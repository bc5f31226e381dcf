#include "films/effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/text.h"
#include "pictures/paint.h"

namespace assets {

void SpeechBubble(cairo_t* cr, const Bubble& bubble) {
  const double x = bubble.x, y = bubble.y, w = bubble.w, h = bubble.h;
  const Point tail = bubble.tail;
  cairo_new_path(cr);
  RoundedRect(cr, x, y, w, h, 8);
  // The tail, from the bubble's nearer edge.
  const double bx = std::min(std::max(tail.x, x + 16), x + w - 16);
  const double by = tail.y > y + h ? y + h - 2 : y + 2;
  cairo_move_to(cr, bx - 7, by);
  cairo_line_to(cr, tail.x, tail.y);
  cairo_line_to(cr, bx + 7, by);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Ink(cr, 57);
  FillOutline(cr, 4, 1.5);
  // Cover the tail's seam inside the bubble.
  cairo_rectangle(cr, bx - 6, tail.y > y + h ? y + h - 4 : y + 1, 12, 3);
  Ink(cr, 57);
  cairo_fill(cr);
}

std::vector<TextLabel> BubbleText(const Bubble& bubble) {
  std::vector<std::string> lines(1);
  for (char c : bubble.text) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  // The lines centred in the bubble, one line height apart, the block in the middle.
  const BitmapFont& font = FontOf(bubble.face);
  const int line_h = font.ascent + font.descent;
  const int block = line_h * static_cast<int>(lines.size());
  const int top = static_cast<int>(bubble.y + (bubble.h - block) / 2);
  std::vector<TextLabel> text;
  for (size_t i = 0; i < lines.size(); ++i) {
    text.push_back(Centred({lines[i], bubble.face, static_cast<int>(bubble.x + bubble.w / 2),
                            top + line_h * static_cast<int>(i), 4}));
  }
  return text;
}

void Burst(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  for (int k = 0; k < 16; ++k) {
    const double a = k * M_PI / 8;
    const double rr = (k % 2) ? r * 0.55 : r;
    if (k == 0)
      cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    else
      cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
  }
  cairo_close_path(cr);
  Ink(cr, 101);
  FillOutline(cr, 150, 2);
}

void Steam(cairo_t* cr, double x, double y, double height, int phase) {
  for (int k = 0; k < 3; ++k) {
    const double ox = x + (k - 1) * 9;
    cairo_move_to(cr, ox, y);
    for (int j = 1; j <= 4; ++j) {
      const double sway = ((j + k + phase) % 2 ? 4 : -4);
      cairo_curve_to(cr, ox + sway, y - height * (j - 0.66) / 4, ox - sway,
                     y - height * (j - 0.33) / 4, ox, y - height * j / 4);
    }
    Ink(cr, 54, 0.85);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
}

void Sparks(cairo_t* cr, double x, double y, double dir, int seed) {
  for (int k = 0; k < 10; ++k) {
    const double d = 6 + Hash(k, seed, 3) * 30;
    const double up = -4 - Hash(k, seed, 4) * 22;
    const double r = 1 + Hash(k, seed, 5) * 1.8;
    Ellipse(cr, x + dir * d, y + up, r, r);
    Ink(cr, k % 3 == 0 ? 101 : k % 3 == 1 ? 130 : 150);
    cairo_fill(cr);
  }
  for (int k = 0; k < 5; ++k) {  // ash
    Ellipse(cr, x + dir * (4 + Hash(k, seed, 6) * 22), y - Hash(k, seed, 7) * 12, 2.5, 1.8);
    Ink(cr, 22, 0.9);
    cairo_fill(cr);
  }
}

}  // namespace assets
