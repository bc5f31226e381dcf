#include "films/film_figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures/figures.h"
#include "pictures/paint.h"

namespace assets {

namespace {

// A limb: a dark outline stroke with a lighter core.
void Limb(cairo_t* cr, Point a, Point b, double width, int outline, int fill) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Ink(cr, outline);
  cairo_set_line_width(cr, width + 2.5);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_stroke(cr);
  Ink(cr, fill);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_stroke(cr);
}

}  // namespace

void BakerBack(cairo_t* cr, Point feet, double scale, Point left_hand, Point right_hand) {
  const double s = scale * 101.0 / 130.0;
  const double slim = 0.86;  // as slim as the hero's own sprite
  const auto at = [&](double x, double y) { return Point{feet.x + x * s * slim, feet.y + y * s}; };
  // Arms first: the body covers their inner ends.
  const Point shoulders[2] = {at(-19, -70), at(19, -70)};
  const Point hands[2] = {left_hand, right_hand};
  for (int k = 0; k < 2; ++k) {
    Limb(cr, shoulders[k], hands[k], 9 * s, 24, 52);
    Ellipse(cr, hands[k].x, hands[k].y, 4.5 * s, 4.5 * s);
    Ink(cr, 122);
    FillOutline(cr, 76, 1);
  }
  cairo_save(cr);
  cairo_translate(cr, feet.x, feet.y);
  cairo_scale(cr, s * slim, s);
  // Trousers and the heels of the shoes.
  for (double lx : {-13.0, 3.0}) {
    cairo_rectangle(cr, lx, -36, 10, 33);
    InkRamp(cr, lx, 0, lx + 10, 0, {28, 20});
    FillOutline(cr, 4, 1);
    Ellipse(cr, lx + 5, -3, 7, 3.5);
    Ink(cr, 5);
    FillOutline(cr, 2, 1);
  }
  // The white jacket from behind, lit from the left.
  cairo_move_to(cr, -23, -34);
  cairo_curve_to(cr, -26, -60, -22, -76, 0, -78);
  cairo_curve_to(cr, 22, -76, 26, -60, 23, -34);
  cairo_close_path(cr);
  InkRamp(cr, -23, 0, 23, 0, {58, 53, 42});
  FillOutline(cr, 20, 1.5);
  Ink(cr, 40);  // the back seam
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 0, -74);
  cairo_line_to(cr, 0, -36);
  cairo_stroke(cr);
  // Apron strings tied in a bow at the small of his back.
  cairo_move_to(cr, -22, -48);
  cairo_line_to(cr, 22, -48);
  Ink(cr, 32);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 0, -48);
    cairo_curve_to(cr, side * 6, -56, side * 10, -50, side * 2, -47);
    cairo_close_path(cr);
    Ink(cr, 56);
    FillOutline(cr, 30, 1);
    cairo_move_to(cr, side * 1, -47);
    cairo_line_to(cr, side * 5, -38);
    Ink(cr, 30);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // Neck, the back of the head with dark hair, the ears.
  Ellipse(cr, 0, -88, 12.5, 13.5);
  InkGlow(cr, -5, -92, 16, {72, 66, 62});
  FillOutline(cr, 61, 1.2);
  for (double side : {-1.0, 1.0}) {
    Ellipse(cr, side * 12.5, -88, 3, 4.5);
    Ink(cr, 122);
    FillOutline(cr, 76, 1);
  }
  Ellipse(cr, 0, -78, 6, 3);
  Ink(cr, 118);
  FillOutline(cr, 76, 1);
  BakersCap(cr, 47);
  cairo_restore(cr);
}

void Peel(cairo_t* cr, Point grip, Point blade, double half_width, int rolls) {
  const double dx = blade.x - grip.x, dy = blade.y - grip.y;
  const double length = std::hypot(dx, dy);
  const double ux = dx / length, uy = dy / length;
  // The long handle runs from behind the grip into the blade.
  Limb(cr, {grip.x - ux * 14, grip.y - uy * 14}, blade, 3.5, 62, 86);
  // The blade: a broad flat paddle, its far end rounded.
  const double hw = half_width, len = half_width * 2.2;
  cairo_save(cr);
  cairo_translate(cr, blade.x, blade.y);
  cairo_rotate(cr, std::atan2(uy, ux));
  cairo_move_to(cr, -2, -hw * 0.3);
  cairo_line_to(cr, hw * 0.4, -hw);
  cairo_line_to(cr, len - hw * 0.5, -hw);
  cairo_curve_to(cr, len + hw * 0.2, -hw, len + hw * 0.2, hw, len - hw * 0.5, hw);
  cairo_line_to(cr, hw * 0.4, hw);
  cairo_line_to(cr, -2, hw * 0.3);
  cairo_close_path(cr);
  InkRamp(cr, 0, -hw, 0, hw, {94, 86, 74});
  FillOutline(cr, 62, 1.4);
  Ink(cr, 70);  // the grain
  cairo_set_line_width(cr, 0.8);
  for (double v : {-0.45, 0.0, 0.45}) {
    cairo_move_to(cr, hw * 0.5, v * hw);
    cairo_line_to(cr, len - hw * 0.4, v * hw);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // Two rolls side by side near the handle, the third at the far end.
  for (int k = 0; k < rolls; ++k) {
    const double along = hw * (k == 1 ? 1.55 : 0.75);
    const double side = k == 1 ? 0.0 : (k == 0 ? -0.45 : 0.45) * hw;
    Roll(cr, blade.x + ux * along - uy * side, blade.y + uy * along + ux * side - 3, hw * 0.55,
         hw * 0.42);
  }
}

void Broom(cairo_t* cr, Point top, Point bristles) {
  const double dx = bristles.x - top.x, dy = bristles.y - top.y;
  const double length = std::hypot(dx, dy);
  const double ux = dx / length, uy = dy / length;
  const Point neck{bristles.x - ux * 22, bristles.y - uy * 22};
  Limb(cr, top, neck, 3, 62, 90);
  // A bundle of straw, tied at the neck, fanning out to the end.
  cairo_move_to(cr, neck.x - uy * 4, neck.y + ux * 4);
  cairo_line_to(cr, bristles.x - uy * 11, bristles.y + ux * 11);
  cairo_line_to(cr, bristles.x + uy * 11, bristles.y - ux * 11);
  cairo_line_to(cr, neck.x + uy * 4, neck.y - ux * 4);
  cairo_close_path(cr);
  InkRamp(cr, neck.x, neck.y, bristles.x, bristles.y, {100, 94, 86});
  FillOutline(cr, 62, 1.4);
  Ink(cr, 76);
  cairo_set_line_width(cr, 0.8);
  for (int k = -3; k <= 3; ++k) {
    cairo_move_to(cr, neck.x + uy * k, neck.y - ux * k);
    cairo_line_to(cr, bristles.x + uy * k * 3, bristles.y - ux * k * 3);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, neck.x - uy * 5, neck.y + ux * 5);
  cairo_line_to(cr, neck.x + uy * 5, neck.y - ux * 5);
  Ink(cr, 140);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void Cockroach(cairo_t* cr, Point at, double scale, double angle, int step) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  // Six legs in two tripods that swap with each step.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < 3; ++k) {
    for (double side : {-1.0, 1.0}) {
      const double swing = ((k + (side > 0)) % 2 == step % 2 ? 4 : -4);
      const double bx = -6 + k * 7;
      Ink(cr, 62);
      cairo_set_line_width(cr, 2.2);
      cairo_move_to(cr, bx, side * 4);
      cairo_line_to(cr, bx + swing * 0.5 - 2, side * 10);
      cairo_line_to(cr, bx + swing - 4 + (k - 1) * 4, side * 15);
      cairo_stroke(cr);
    }
  }
  // Antennae.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 17, side * 2);
    cairo_curve_to(cr, 24, side * 4, 28, side * (step % 2 ? 12 : 9), 34, side * 14);
    Ink(cr, 63);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // Abdomen, wings, thorax and head, glossy brown.
  Ellipse(cr, -3, 0, 15, 8);
  InkGlow(cr, -6, -3, 16, {84, 72, 64});
  FillOutline(cr, 2, 1.2);
  cairo_move_to(cr, 8, 0);
  cairo_line_to(cr, -17, 0);
  Ink(cr, 61);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Ellipse(cr, 10, 0, 5.5, 6.5);
  InkGlow(cr, 9, -2, 6, {88, 70});
  FillOutline(cr, 2, 1);
  Ellipse(cr, 16.5, 0, 3.5, 4);
  Ink(cr, 64);
  FillOutline(cr, 2, 1);
  Ellipse(cr, -8, -3, 4, 1.6);  // shine
  Ink(cr, 98, 0.8);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Customer(cairo_t* cr, Point feet, double scale, bool talking, bool pointing) {
  cairo_save(cr);
  cairo_translate(cr, feet.x, feet.y);
  cairo_scale(cr, scale, scale);
  // Legs and shoes.
  for (double lx : {-9.0, 3.0}) {
    cairo_rectangle(cr, lx, -22, 6, 20);
    Ink(cr, 36);
    FillOutline(cr, 10, 1);
    Ellipse(cr, lx + 3, -2, 6, 3);
    Ink(cr, 63);
    FillOutline(cr, 2, 1);
  }
  // Her long red coat.
  cairo_move_to(cr, -24, -20);
  cairo_curve_to(cr, -22, -50, -20, -74, 0, -80);
  cairo_curve_to(cr, 20, -74, 22, -50, 24, -20);
  cairo_close_path(cr);
  InkRamp(cr, -24, 0, 24, 0, {144, 152, 156, 159});
  FillOutline(cr, 62, 1.5);
  for (double by : {-66.0, -54.0, -42.0, -30.0}) {  // buttons
    Ellipse(cr, 0, by, 1.8, 1.8);
    Ink(cr, 101);
    FillOutline(cr, 63, 0.8);
  }
  // The arm with the basket, the other pointing or folded.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const auto arm = [&](double x0, double y0, double x1, double y1) {
    Ink(cr, 62);
    cairo_set_line_width(cr, 10);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    Ink(cr, 150);
    cairo_set_line_width(cr, 7.5);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    Ellipse(cr, x1, y1, 4, 4);
    Ink(cr, 122);
    FillOutline(cr, 76, 1);
  };
  arm(-18, -70, -24, -44);
  cairo_move_to(cr, -36, -44);  // basket on her arm
  cairo_line_to(cr, -14, -44);
  cairo_line_to(cr, -17, -28);
  cairo_line_to(cr, -33, -28);
  cairo_close_path(cr);
  InkRamp(cr, -36, -44, -14, -28, {96, 84, 72});
  FillOutline(cr, 62, 1.2);
  Roll(cr, -25, -46, 6, 4);
  cairo_arc(cr, -25, -44, 10, M_PI, 2 * M_PI);
  Ink(cr, 66);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  if (pointing)
    arm(18, -70, 36, -96);
  else
    arm(18, -70, 10, -50);
  // Face and the headscarf tied under the chin.
  Ellipse(cr, 0, -90, 11, 12);
  InkGlow(cr, -3, -94, 15, {120, 126, 94});
  FillOutline(cr, 63, 1.2);
  Ink(cr, 2);
  Ellipse(cr, -4, -92, 1.4, 1.8);
  cairo_fill(cr);
  Ellipse(cr, 4, -92, 1.4, 1.8);
  cairo_fill(cr);
  Ellipse(cr, -7, -86, 2.5, 1.5);  // cheeks
  Ellipse(cr, 7, -86, 2.5, 1.5);
  Ink(cr, 140, 0.7);
  cairo_fill(cr);
  if (talking) {
    Ellipse(cr, 0, -84, 3, 2.5);
    Ink(cr, 70);
    FillOutline(cr, 62, 1);
  } else {
    cairo_move_to(cr, -3, -84);
    cairo_curve_to(cr, -1, -82.5, 1, -82.5, 3, -84);
    Ink(cr, 62);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, -14, -84);
  cairo_curve_to(cr, -18, -108, 18, -108, 14, -84);
  cairo_curve_to(cr, 12, -98, -12, -98, -14, -84);
  cairo_close_path(cr);
  InkRamp(cr, -14, -106, 14, -84, {108, 116, 128});
  FillOutline(cr, 80, 1.2);
  cairo_move_to(cr, -4, -78);
  cairo_line_to(cr, 4, -78);
  cairo_line_to(cr, 0, -72);
  cairo_close_path(cr);
  Ink(cr, 116);
  FillOutline(cr, 80, 1);
  cairo_restore(cr);
}

void SpeechBubble(cairo_t* cr, double x, double y, double w, double h, Point tail,
                  const std::string& text, const std::string& font) {
  const double r = 8;
  cairo_new_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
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
  // Centred lines of dark text.
  {
    Ink(cr, 4);
    std::string line;
    std::vector<std::string> lines;
    for (char c : text + "\n") {
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    const double line_h = (h - 8) / static_cast<double>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      Canvas probe(1, 1);
      const TextSize size = DrawText(probe.cr(), lines[i], font, 0, 0);
      Ink(cr, 4);
      DrawText(cr, lines[i], font, x + (w - size.width) / 2.0,
               y + 4 + line_h * static_cast<double>(i) + (line_h - size.height) / 2.0);
    }
  }
}

void StandingMouse(cairo_t* cr, Point feet, double scale, bool facing_left, Point front_paw,
                   Point back_paw, int step) {
  // Paws are given in absolute coordinates; the body is drawn in its own frame.
  const double f = facing_left ? -1 : 1;
  const auto at = [&](double x, double y) {
    return Point{feet.x + f * x * scale, feet.y + y * scale};
  };
  // Tail behind.
  const Point t0 = at(-10, -10), t1 = at(-30, -4), t2 = at(-36, -24);
  cairo_move_to(cr, t0.x, t0.y);
  cairo_curve_to(cr, t1.x, t1.y, t2.x, t2.y, at(-28, -34).x, at(-28, -34).y);
  Ink(cr, 22);
  cairo_set_line_width(cr, 2 * scale);
  cairo_stroke(cr);
  Limb(cr, at(-4, -32), back_paw, 4 * scale, 8, 30);
  // Feet, one ahead of the other as it steps.
  for (int k = 0; k < 2; ++k) {
    const double fx = (k == step % 2 ? 8 : -4);
    Ellipse(cr, at(fx, -2).x, at(fx, -2).y, 7 * scale, 2.5 * scale);
    Ink(cr, 124);
    FillOutline(cr, 76, 1);
  }
  // Body and belly.
  Ellipse(cr, at(0, -20).x, at(0, -20).y, 12 * scale, 18 * scale);
  InkGlow(cr, at(-3, -26).x, at(-3, -26).y, 20 * scale, {40, 32, 22});
  FillOutline(cr, 6, 1.2);
  Ellipse(cr, at(4, -18).x, at(4, -18).y, 6 * scale, 11 * scale);
  Ink(cr, 48);
  cairo_fill(cr);
  // Head with its snout, the big ear, eye and whiskers.
  const Point head = at(4, -44);
  Ellipse(cr, head.x, head.y, 11 * scale, 9 * scale);
  Ink(cr, 36);
  FillOutline(cr, 6, 1.2);
  cairo_move_to(cr, at(10, -50).x, at(10, -50).y);
  cairo_curve_to(cr, at(20, -48).x, at(20, -48).y, at(24, -44).x, at(24, -44).y, at(26, -41).x,
                 at(26, -41).y);
  cairo_curve_to(cr, at(20, -38).x, at(20, -38).y, at(12, -37).x, at(12, -37).y, at(8, -38).x,
                 at(8, -38).y);
  cairo_close_path(cr);
  Ink(cr, 38);
  FillOutline(cr, 6, 1.2);
  Ellipse(cr, at(26, -41).x, at(26, -41).y, 2 * scale, 2 * scale);
  Ink(cr, 2);
  cairo_fill(cr);
  Ellipse(cr, at(-2, -54).x, at(-2, -54).y, 8 * scale, 8 * scale);
  Ink(cr, 34);
  FillOutline(cr, 6, 1);
  Ellipse(cr, at(-2, -54).x, at(-2, -54).y, 4.5 * scale, 4.5 * scale);
  Ink(cr, 134);
  cairo_fill(cr);
  Ellipse(cr, at(12, -46).x, at(12, -46).y, 1.8 * scale, 1.8 * scale);
  Ink(cr, 2);
  cairo_fill(cr);
  Ink(cr, 8);
  cairo_set_line_width(cr, 0.8);
  for (int w = -1; w <= 1; ++w) {
    cairo_move_to(cr, at(24, -41).x, at(24, -41).y);
    cairo_line_to(cr, at(34, -41 + w * 4).x, at(34, -41 + w * 4).y);
  }
  cairo_stroke(cr);
  Limb(cr, at(6, -30), front_paw, 4 * scale, 8, 34);
}

void Cheese(cairo_t* cr, Point at, double r, double angle) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, -r, r * 0.5);
  cairo_line_to(cr, r, r * 0.5);
  cairo_line_to(cr, r, -r * 0.1);
  cairo_line_to(cr, -r, -r * 0.6);
  cairo_close_path(cr);
  InkRamp(cr, 0, -r * 0.6, 0, r * 0.5, {102, 106, 112});
  FillOutline(cr, 80, std::max(1.0, r / 10));
  cairo_move_to(cr, -r, -r * 0.6);  // the top face, lighter
  cairo_line_to(cr, r, -r * 0.1);
  cairo_line_to(cr, r * 0.8, -r * 0.3);
  cairo_line_to(cr, -r * 0.9, -r * 0.75);
  cairo_close_path(cr);
  Ink(cr, 101);
  FillOutline(cr, 80, std::max(1.0, r / 12));
  for (int h = 0; h < 4; ++h) {
    Ellipse(cr, -r * 0.6 + h * r * 0.42, r * 0.12 + (h % 2) * r * 0.14, r * 0.12, r * 0.1);
    Ink(cr, 118);
    cairo_fill(cr);
  }
  cairo_restore(cr);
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
