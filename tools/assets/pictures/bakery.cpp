#include "pictures/bakery.h"

#include <cmath>

#include "cast/customer.h"
#include "cast/props.h"
#include "core/text.h"
#include "pictures/paint.h"

namespace assets {

namespace {

using cast::DrawRoll;

constexpr double kFloorY = 232;      // where the back wall meets the floor
constexpr double kLeftCorner = 262;  // back wall's left and right corners
constexpr double kRightCorner = 555;

// The left wall's floor line runs from the back corner down to the screen's left edge.
double LeftFloorY(double x) { return kFloorY + (kLeftCorner - x) * (480 - kFloorY) / kLeftCorner; }
double RightFloorY(double x) { return kFloorY + (x - kRightCorner) * 80 / (640 - kRightCorner); }

void Walls(cairo_t* cr) {
  // Back wall: light plaster, lit evenly; the left wall turns away from the light.
  InkMix(cr, 38, 86);
  cairo_rectangle(cr, kLeftCorner, 0, kRightCorner - kLeftCorner, kFloorY);
  cairo_fill(cr);
  Speckle(cr, kLeftCorner, 0, kRightCorner - kLeftCorner, kFloorY, 32, 700, 11);
  Speckle(cr, kLeftCorner, 0, kRightCorner - kLeftCorner, kFloorY, 46, 400, 12);

  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, kLeftCorner, 0);
  cairo_line_to(cr, kLeftCorner, kFloorY);
  cairo_line_to(cr, 0, 480);
  cairo_close_path(cr);
  InkMix(cr, 28, 76);
  cairo_fill(cr);
  Speckle(cr, 0, 0, kLeftCorner, 470, 22, 1200, 13);
  Speckle(cr, 0, 0, kLeftCorner, 470, 36, 400, 14);
  // A framed picture of a wheat sheaf on the left wall, in perspective.
  cairo_move_to(cr, 70, 70);
  cairo_line_to(cr, 150, 86);
  cairo_line_to(cr, 150, 166);
  cairo_line_to(cr, 70, 180);
  cairo_close_path(cr);
  InkRamp(cr, 70, 0, 150, 0, {68, 76});
  FillOutline(cr, 61, 1.5);
  cairo_move_to(cr, 78, 80);
  cairo_line_to(cr, 142, 93);
  cairo_line_to(cr, 142, 160);
  cairo_line_to(cr, 78, 170);
  cairo_close_path(cr);
  InkMix(cr, 30, 44);
  FillOutline(cr, 62, 1);
  for (int k = -3; k <= 3; ++k) {
    Ink(cr, 104 + (k + 3) * 2);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 110, 156);
    cairo_curve_to(cr, 110 + k * 2, 130, 110 + k * 5, 115, 110 + k * 7, 100 + std::abs(k) * 3);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 110 + k * 7, 100 + std::abs(k) * 3);
    cairo_rotate(cr, k * 0.15);
    cairo_scale(cr, 2.5, 7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    Ink(cr, 108);
    FillOutline(cr, 90, 1);
  }
  Ink(cr, 88);
  cairo_rectangle(cr, 104, 136, 12, 4);
  cairo_fill(cr);

  cairo_move_to(cr, kRightCorner, 0);
  cairo_line_to(cr, 640, 0);
  cairo_line_to(cr, 640, RightFloorY(640));
  cairo_line_to(cr, kRightCorner, kFloorY);
  cairo_close_path(cr);
  InkMix(cr, 44, 92);
  cairo_fill(cr);
  Speckle(cr, kRightCorner, 0, 85, 310, 38, 300, 15);

  // Corner lines.
  Ink(cr, 22);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, kLeftCorner, 0);
  cairo_line_to(cr, kLeftCorner, kFloorY);
  cairo_move_to(cr, kRightCorner, 0);
  cairo_line_to(cr, kRightCorner, kFloorY);
  cairo_stroke(cr);

  // Wooden wainscot along the bottom of the walls.
  auto band = [&](double x0, double y0, double x1, double y1, double h) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x1, y1 - h);
    cairo_line_to(cr, x0, y0 - h);
    cairo_close_path(cr);
  };
  band(kLeftCorner, kFloorY, kRightCorner, kFloorY, 34);
  InkRamp(cr, 0, kFloorY - 34, 0, kFloorY, {76, 70, 64});
  FillOutline(cr, 62, 1);
  band(0, 480, kLeftCorner, kFloorY, 50);
  InkRamp(cr, 0, 0, kLeftCorner, 0, {64, 70});
  FillOutline(cr, 62, 1);
  band(kRightCorner, kFloorY, 640, RightFloorY(640), 34);
  InkRamp(cr, kRightCorner, 0, 640, 0, {74, 80});
  FillOutline(cr, 62, 1);
  Ink(cr, 84);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, kLeftCorner, kFloorY - 33.5);
  cairo_line_to(cr, kRightCorner, kFloorY - 33.5);
  cairo_stroke(cr);
}

void Floor(cairo_t* cr) {
  cairo_move_to(cr, 0, 480);
  cairo_line_to(cr, kLeftCorner, kFloorY);
  cairo_line_to(cr, kRightCorner, kFloorY);
  cairo_line_to(cr, 640, RightFloorY(640));
  cairo_line_to(cr, 640, 480);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  InkRamp(cr, 0, kFloorY, 0, 480, {66, 72, 80});
  cairo_fill(cr);
  // Boards run from the back wall towards the viewer, to the vanishing point both rooms
  // share.
  constexpr FloorView kView{408, kFloorY};
  const double vx = kView.vanish_x, vy = kView.vanish_y();
  cairo_set_line_width(cr, 1.2);
  for (int i = -14; i <= 24; ++i) {
    const double bx = kLeftCorner + i * 22.0;
    const double t = (480 - vy) / (kFloorY - vy);
    Ink(cr, 64);
    cairo_move_to(cr, bx, kFloorY);
    cairo_line_to(cr, vx + (bx - vx) * t, 480);
    cairo_stroke(cr);
    // Two joints across each board, staggered from board to board.
    for (int j = 0; j < 2; ++j) {
      const double f = Hash(i, j, 31);
      const double y = kFloorY + (480 - kFloorY) * (j * 0.5 + f * 0.45 + 0.03);
      const double s = (y - vy) / (kFloorY - vy);
      const double xa = vx + (bx - vx) * s, xb = vx + (bx + 22 - vx) * s;
      Ink(cr, 64);
      cairo_move_to(cr, xa, y);
      cairo_line_to(cr, xb, y);
      cairo_stroke(cr);
      Ink(cr, 84, 0.7);
      cairo_move_to(cr, xa + 1, y + 1.2);
      cairo_line_to(cr, xb - 1, y + 1.2);
      cairo_stroke(cr);
    }
    // Grain along the board.
    Ink(cr, 68, 0.6);
    cairo_set_line_width(cr, 0.8);
    for (int g = 0; g < 2; ++g) {
      const double off = 6 + g * 8 + Hash(i, g + 7, 34) * 4;
      cairo_move_to(cr, bx + off, kFloorY);
      cairo_line_to(cr, vx + (bx + off - vx) * t, 480);
      cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 1.2);
  }
  Speckle(cr, 0, kFloorY, 640, 250, 66, 1200, 32);
  Speckle(cr, 0, kFloorY, 640, 250, 92, 500, 33);
  // Warm light of the oven on the boards in front of it.
  InkGlow(cr, 342, 236, 150, {120, 96});
  cairo_paint_with_alpha(cr, 0.18);
  // The walls' feet in shadow.
  WallShadow(cr, kLeftCorner, kFloorY, kRightCorner, kFloorY, 5);
  WallShadow(cr, 0, 480, kLeftCorner, kFloorY, 5);
  WallShadow(cr, kRightCorner, kFloorY, 640, RightFloorY(640), 5);
  cairo_restore(cr);
  cairo_new_path(cr);
}

void Fire(cairo_t* cr, int phase, double x, double y, double w, double h) {
  // Glowing embers and flame tongues; the phase moves every tongue.
  InkRamp(cr, 0, y, 0, y + h, {150, 140, 128});
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  for (int k = 0; k < 7; ++k) {
    const double cx = x + 6 + k * (w - 12) / 6.0 + (phase ? 3 : -2) * ((k % 2) ? 1 : -1);
    const double top = y + h * (0.15 + 0.35 * Hash(k, phase, 41));
    cairo_move_to(cr, cx - 8, y + h);
    cairo_curve_to(cr, cx - 7, y + h * 0.6, cx + (phase ? 4 : -4), top + 10, cx + (phase ? 3 : -3),
                   top);
    cairo_curve_to(cr, cx + 2, top + 12, cx + 8, y + h * 0.6, cx + 8, y + h);
    cairo_close_path(cr);
    InkRamp(cr, 0, top, 0, y + h, {104, 112, 124, 140});
    cairo_fill(cr);
  }
  // Embers along the bottom.
  for (int k = 0; k < 12; ++k) {
    const double ex = x + 3 + Hash(k, 7, 42) * (w - 6);
    Ink(cr, (k + phase) % 3 == 0 ? 101 : 150);
    cairo_arc(cr, ex, y + h - 3, 2.5, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void Oven(cairo_t* cr, int phase) {
  // Hood and chimney up to the ceiling.
  cairo_move_to(cr, 300, 0);
  cairo_line_to(cr, 384, 0);
  cairo_line_to(cr, 384, 40);
  cairo_line_to(cr, 412, 74);
  cairo_line_to(cr, 272, 74);
  cairo_line_to(cr, 300, 40);
  cairo_close_path(cr);
  InkRamp(cr, 272, 0, 412, 0, {34, 44, 38, 24});
  FillOutline(cr, 8, 1.5);
  Ink(cr, 40);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 301, 40.5);
  cairo_line_to(cr, 383, 40.5);
  cairo_stroke(cr);
  for (int r = 0; r < 4; ++r) {  // rivets
    Ink(cr, 22);
    cairo_arc(cr, 306 + r * 24, 8, 1.5, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // The brick body with a rounded top.
  cairo_move_to(cr, 264, kFloorY);
  cairo_line_to(cr, 264, 108);
  cairo_curve_to(cr, 264, 80, 290, 74, 342, 74);
  cairo_curve_to(cr, 394, 74, 420, 80, 420, 108);
  cairo_line_to(cr, 420, kFloorY);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Bricks(cr, 262, 72, 160, 162, 20, 9, 51);
  InkRamp(cr, 264, 0, 420, 0, {100, 80, 61});  // light from the left
  cairo_paint_with_alpha(cr, 0.25);
  cairo_restore(cr);
  Ink(cr, 62);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Stone lintel and the mouth.
  const double mx = 300, my = 181, mw = 85, mh = 45;
  cairo_move_to(cr, mx - 6, my + mh + 2);
  cairo_line_to(cr, mx - 6, my + 12);
  cairo_curve_to(cr, mx - 6, my - 10, mx + mw + 6, my - 10, mx + mw + 6, my + 12);
  cairo_line_to(cr, mx + mw + 6, my + mh + 2);
  cairo_close_path(cr);
  InkRamp(cr, mx, my - 10, mx + mw, my + mh, {48, 38, 26});
  FillOutline(cr, 10, 1.5);
  cairo_move_to(cr, mx, my + mh);
  cairo_line_to(cr, mx, my + 12);
  cairo_curve_to(cr, mx, my - 3, mx + mw, my - 3, mx + mw, my + 12);
  cairo_line_to(cr, mx + mw, my + mh);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Ink(cr, 4);
  cairo_paint(cr);
  Fire(cr, phase, mx, my + 14, mw, mh - 14);
  // Darkness inside the vault above the fire.
  InkRamp(cr, 0, my - 3, 0, my + 24, {2, 6});
  cairo_rectangle(cr, mx, my - 3, mw, 16);
  cairo_fill(cr);
  cairo_restore(cr);
  Ink(cr, 2);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Iron sill in front of the mouth.
  cairo_rectangle(cr, mx - 8, my + mh, mw + 16, 5);
  InkRamp(cr, 0, my + mh, 0, my + mh + 5, {30, 14});
  FillOutline(cr, 4, 1);
}

void Basket(cairo_t* cr, bool rolls) {
  // A shelf on two brackets, the wicker basket on it.
  cairo_rectangle(cr, 396, 56, 140, 6);
  InkRamp(cr, 0, 56, 0, 62, {84, 72});
  FillOutline(cr, 62, 1);
  for (double bx : {410.0, 520.0}) {
    cairo_move_to(cr, bx, 62);
    cairo_line_to(cr, bx + 8, 62);
    cairo_line_to(cr, bx + 8, 78);
    cairo_close_path(cr);
    Ink(cr, 66);
    FillOutline(cr, 62, 1);
  }
  if (rolls) {
    DrawRoll(cr, 428, 30, 13, 9);
    DrawRoll(cr, 452, 24, 14, 10);
    DrawRoll(cr, 478, 22, 14, 10);
    DrawRoll(cr, 503, 27, 13, 9);
    DrawRoll(cr, 440, 36, 13, 9);
    DrawRoll(cr, 466, 34, 14, 9);
    DrawRoll(cr, 492, 35, 13, 9);
  }
  cairo_move_to(cr, 412, 34);
  cairo_line_to(cr, 520, 34);
  cairo_line_to(cr, 510, 56);
  cairo_line_to(cr, 422, 56);
  cairo_close_path(cr);
  InkRamp(cr, 412, 0, 520, 0, {96, 90, 80, 70});
  FillOutline(cr, 62, 1.5);
  // Weave.
  cairo_set_line_width(cr, 1);
  for (int row = 0; row < 4; ++row) {
    for (int k = 0; k < 18; ++k) {
      const double y = 38 + row * 5;
      const double x = 418 + k * 5.5 + (row % 2) * 2.7 + row * 1.0;
      if (x > 514 - row * 2.5) continue;
      Ink(cr, 70);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + 3, y + 3);
      cairo_stroke(cr);
    }
  }
  cairo_rectangle(cr, 409, 31, 114, 5);
  InkRamp(cr, 0, 31, 0, 36, {99, 84});
  FillOutline(cr, 62, 1);
}

void Shelves(cairo_t* cr) {
  for (int s = 0; s < 2; ++s) {
    const double y = 130 + s * 44;
    DrawRoll(cr, 452, y - 8, 11, 8);
    // Long loaves.
    for (int k = 0; k < 2; ++k) {
      const double lx = 478 + k * 36;
      Ellipse(cr, lx, y - 9, 17, 8);
      InkRamp(cr, lx - 10, y - 17, lx + 10, y, {108, 98, 80});
      FillOutline(cr, 63, 1.2);
      Ink(cr, 74);
      cairo_set_line_width(cr, 1.2);
      for (int c = -1; c <= 1; ++c) {
        cairo_move_to(cr, lx + c * 8 - 3, y - 13);
        cairo_line_to(cr, lx + c * 8 + 3, y - 6);
        cairo_stroke(cr);
      }
    }
    cairo_rectangle(cr, 436, y, 112, 5);
    InkRamp(cr, 0, y, 0, y + 5, {86, 70});
    FillOutline(cr, 62, 1);
  }
  // A sign on the wall between the shelves.
  cairo_rectangle(cr, 436, 76, 112, 28);
  InkRamp(cr, 436, 76, 548, 104, {80, 72, 64});
  FillOutline(cr, 61, 2);
}

void Passage(cairo_t* cr) {
  // Doorway in the left wall: frame posts, dark corridor, a flour sack in front.
  const double nx = 196, fx = 252;  // near and far edges of the opening
  auto top = [](double x) { return 150 + (x - 196) * 0.2; };
  cairo_move_to(cr, nx, top(nx));
  cairo_line_to(cr, fx, top(fx));
  cairo_line_to(cr, fx, LeftFloorY(fx));
  cairo_line_to(cr, nx, LeftFloorY(nx));
  cairo_close_path(cr);
  InkRamp(cr, nx, 0, fx, 0, {3, 8, 14});
  cairo_fill(cr);
  Speckle(cr, nx + 4, 170, 50, 100, 12, 80, 61);
  // Frame.
  Ink(cr, 66);
  for (auto [x0, w] : {std::pair{nx - 10, 12.0}, std::pair{fx - 2, 8.0}}) {
    cairo_move_to(cr, x0, top(x0) - 8);
    cairo_line_to(cr, x0 + w, top(x0 + w) - 8);
    cairo_line_to(cr, x0 + w, LeftFloorY(x0 + w));
    cairo_line_to(cr, x0, LeftFloorY(x0));
    cairo_close_path(cr);
    InkRamp(cr, x0, 0, x0 + w, 0, {76, 68});
    FillOutline(cr, 62, 1);
  }
  cairo_move_to(cr, nx - 12, top(nx - 12) - 14);
  cairo_line_to(cr, fx + 6, top(fx + 6) - 14);
  cairo_line_to(cr, fx + 6, top(fx + 6) - 2);
  cairo_line_to(cr, nx - 12, top(nx - 12) - 2);
  cairo_close_path(cr);
  InkRamp(cr, 0, 130, 0, 150, {80, 68});
  FillOutline(cr, 62, 1);
  // Flour sack standing in front of the near post.
  ContactShadow(cr, 205, 298, 30, 4);
  cast::DrawSack(cr, {202, 298}, 1.12);
}

void Block(cairo_t* cr) {
  // Boards nailed across the doorway (from x 214 on, like the opening).
  for (int k = 0; k < 3; ++k) {
    const double y = 196 + k * 32;
    cairo_save(cr);
    cairo_translate(cr, 238, y + 10);
    cairo_rotate(cr, (k % 2 ? -0.5 : 0.45));
    cairo_rectangle(cr, -21, -5, 42, 10);
    cairo_restore(cr);
    InkRamp(cr, 214, y, 262, y + 20, {90, 80, 70});
    FillOutline(cr, 62, 1.5);
  }
  for (int k = 0; k < 3; ++k) {
    const double y = 196 + k * 32 + 10;
    Ink(cr, 20);
    cairo_arc(cr, 220, y - 6 + k * 2, 1.5, 0, 2 * M_PI);
    cairo_arc(cr, 256, y + 6 - k * 2, 1.5, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // A barrel in front.
  ContactShadow(cr, 242, 289, 21, 3);  // inside the block's piece (to column 265, row 294)
  cast::DrawBarrel(cr, {240, 290}, 46, 50);
}

void BroomCorner(cairo_t* cr, bool broom) {
  // A wooden bucket in the corner; the broom leans beside it, head on the floor.
  Ellipse(cr, 210, 450, 34, 7);
  Ink(cr, 62, 0.6);
  cairo_fill(cr);
  cairo_move_to(cr, 180, 414);
  cairo_line_to(cr, 214, 414);
  cairo_line_to(cr, 211, 448);
  cairo_line_to(cr, 183, 448);
  cairo_close_path(cr);
  InkRamp(cr, 180, 0, 214, 0, {84, 76, 68, 62});
  FillOutline(cr, 61, 1.5);
  Ellipse(cr, 197, 414, 17, 3.5);
  Ink(cr, 6);
  FillOutline(cr, 61, 1.2);
  Ink(cr, 24);
  cairo_set_line_width(cr, 2);
  for (double y : {424.0, 440.0}) {
    cairo_move_to(cr, 181.5, y);
    cairo_line_to(cr, 212.5, y);
    cairo_stroke(cr);
  }
  if (broom) cast::DrawBroom(cr, {210, 374}, {234, 458}, 1.6);
}

// The customer stands outside, seen through the window; only what the window frames
// shows.
void Customer(cairo_t* cr, int state) {
  cairo_save(cr);
  cairo_rectangle(cr, 596, 154, 44, 138);
  cairo_clip(cr);
  cast::DrawCustomer(cr, {.talking = state == 2, .paying = state == 3}, {624, 318}, 1.0);
  cairo_restore(cr);
}

void Window(cairo_t* cr, int customer) {
  // Hatch in the right wall: the street outside, the customer, the sill.
  cairo_rectangle(cr, 596, 154, 44, 138);
  InkRamp(cr, 596, 154, 640, 292, {40, 36, 30});
  cairo_fill(cr);
  // The house across the street: stones.
  Ink(cr, 24);
  cairo_set_line_width(cr, 1);
  for (int row = 0; row < 12; ++row) {
    const double y = 160 + row * 11.0;
    cairo_move_to(cr, 596, y);
    cairo_line_to(cr, 640, y);
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
      const double x = 600 + k * 16 + (row % 2) * 8;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 11);
      cairo_stroke(cr);
    }
  }
  if (customer == 0 || customer >= 2) Customer(cr, customer);
  // Frame and sill.
  cairo_rectangle(cr, 590, 148, 56, 150);
  cairo_rectangle(cr, 596, 154, 44, 138);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  InkRamp(cr, 590, 0, 600, 0, {84, 74});
  FillOutline(cr, 61, 1.2);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_move_to(cr, 586, 292);
  cairo_line_to(cr, 640, 292);
  cairo_line_to(cr, 640, 304);
  cairo_line_to(cr, 586, 300);
  cairo_close_path(cr);
  InkRamp(cr, 0, 292, 0, 304, {92, 80, 66});
  FillOutline(cr, 61, 1.2);
  if (customer == 1) cast::DrawCoin(cr, 612, 296);  // she has gone; her coin on the sill
}

// Moves the origin to the bottom middle of something standing at `foot` that tips over
// to the right: at stage 2 it leans by `lean` about its right bottom corner (`half_width`
// from the middle), from stage 3 on it lies on its side with that point at `lying`.
struct Spot {
  double x, y;
};
void TipOver(cairo_t* cr, int stage, Spot foot, double half_width, double lean, Spot lying) {
  if (stage == 2) {
    cairo_translate(cr, foot.x + half_width, foot.y);
    cairo_rotate(cr, lean);
    cairo_translate(cr, -half_width, 0);
  } else if (stage >= 3) {
    cairo_translate(cr, lying.x, lying.y);
    cairo_rotate(cr, M_PI / 2);
  } else {
    cairo_translate(cr, foot.x, foot.y);
  }
}

void Sack(cairo_t* cr, int stage) {
  // Empty-handed return: a flour sack on the floor tips over and spills.
  const double cx = 480, base = 326;
  if (stage >= 3) {
    // The flour heap spreads.
    const double spread = stage == 3 ? 18 : 34;
    Ellipse(cr, cx + 22, base - 2, spread, spread * 0.28);
    InkGlow(cr, cx + 18, base - 6, spread, {59, 56, 50});
    FillOutline(cr, 44, 1);
    Speckle(cr, cx + 22 - spread * 0.8, base - 8, spread * 1.6, 9, 57, 40 + stage * 10, 70 + stage);
  }
  cairo_save(cr);
  // Tipping over its right bottom corner, then lying on its side.
  TipOver(cr, stage, {cx, base}, 20, 0.45, {cx - 22, base - 27});
  cast::DrawSack(cr, {0, 0}, 1.0);
  cairo_restore(cr);
  if (stage == 1) {
    Ellipse(cr, cx, base, 22, 4);
    Ink(cr, 64, 0.5);
    cairo_fill(cr);
  }
}

void Bucket(cairo_t* cr, int stage) {
  // Return with the broom: the water bucket tips over and a puddle spreads.
  const double cx = 470, base = 326;
  if (stage >= 2) {
    const double spread = stage == 2 ? 14 : stage == 3 ? 27 : 38;
    Ellipse(cr, cx + 24, base - 1, spread, spread * 0.22);
    InkGlow(cr, cx + 18, base - 4, spread, {36, 26, 20});
    FillOutline(cr, 14, 1);
    Ink(cr, 50);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, cx + 12, base - 4);
    cairo_line_to(cr, cx + 12 + spread * 0.5, base - 5);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  TipOver(cr, stage, {cx, base}, 16, 0.5, {cx - 12, base - 20});
  cairo_move_to(cr, -16, 0);
  cairo_line_to(cr, -19, -34);
  cairo_line_to(cr, 19, -34);
  cairo_line_to(cr, 16, 0);
  cairo_close_path(cr);
  InkRamp(cr, -19, 0, 19, 0, {40, 32, 22, 14});
  FillOutline(cr, 6, 1.5);
  Ink(cr, 10);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, -18, -24);
  cairo_line_to(cr, 18, -24);
  cairo_move_to(cr, -17, -9);
  cairo_line_to(cr, 17, -9);
  cairo_stroke(cr);
  cairo_arc(cr, 0, -34, 18, M_PI, 2 * M_PI);
  Ink(cr, 20);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

std::vector<TextLabel> BakeryText(const BakeryState& state) {
  std::vector<TextLabel> text = {
      Centred({"PIEKARNIA", Face::Serif, 492, 81, 108, 62}),  // the sign
      Centred({"MĄKA", Face::Small, 202, 265, 26}),           // the sack by the passage
  };
  if (state.spill == 1) text.push_back(Centred({"MĄKA", Face::Small, 480, 293, 26}));
  if (state.hint) text.push_back(Centred({"Upiecz!", Face::SansLarge, 469, 24, 255, 62}));
  return text;
}

void DrawBakery(cairo_t* cr, const BakeryState& state) {
  Walls(cr);
  Floor(cr);
  Oven(cr, state.fire);
  Basket(cr, state.rolls);
  Shelves(cr);
  Passage(cr);
  if (state.block) Block(cr);
  BroomCorner(cr, state.broom);
  Window(cr, state.customer);
  if (state.spill > 0) Sack(cr, state.spill);
  if (state.bucket > 0) Bucket(cr, state.bucket);
}

Image RenderBakery(const BakeryState& state) {
  Image room = Render(640, 480, [&](cairo_t* cr) { DrawBakery(cr, state); });
  StampText(room, BakeryText(state));
  return room;
}

}  // namespace assets
