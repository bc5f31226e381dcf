#include "pictures/back_room.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "cast/props.h"
#include "core/text.h"
#include "pictures/paint.h"

namespace assets {

namespace {

constexpr double kFloorY = 222;  // foot of the back wall
constexpr double kClipY = 347;   // the room is drawn above this row; below is the front

void Wall(cairo_t* cr) {
  InkMix(cr, 30, 78);
  cairo_rectangle(cr, 0, 0, 640, kFloorY);
  cairo_fill(cr);
  Speckle(cr, 0, 0, 640, kFloorY, 24, 1500, 81);
  Speckle(cr, 0, 0, 640, kFloorY, 40, 500, 82);
  // Ceiling beams.
  for (int k = 0; k < 3; ++k) {
    const double x = 40 + k * 230;
    cairo_rectangle(cr, x, 0, 26, 14);
    InkRamp(cr, x, 0, x + 26, 0, {74, 66, 62});
    FillOutline(cr, 61, 1);
  }
  cairo_rectangle(cr, 0, 14, 640, 8);
  InkRamp(cr, 0, 14, 0, 22, {72, 62});
  FillOutline(cr, 61, 1);
  // Skirting.
  cairo_rectangle(cr, 0, kFloorY - 12, 640, 12);
  InkRamp(cr, 0, kFloorY - 12, 0, kFloorY, {72, 64});
  FillOutline(cr, 61, 1);
}

// The floor in the bakery's projection: flagstones in rows that deepen towards the
// viewer, their joints into the room running to the vanishing point over the middle.
constexpr FloorView kView{320, kFloorY};

void Floor(cairo_t* cr) {
  cairo_rectangle(cr, 0, kFloorY, 640, kClipY + 20 - kFloorY);
  Ink(cr, 8);  // the joints
  cairo_fill(cr);
  constexpr double kStep = 0.0625, kStone = 48;
  for (int row = 0;; ++row) {
    const double top = kView.Row(row, kStep), bottom = kView.Row(row + 1, kStep);
    if (top > kClipY + 20) break;
    const double shift = (row % 2) * kStone / 2;
    for (int k = -10; k <= 23; ++k) {
      const double a = k * kStone + shift, b = a + kStone;
      // Inset by a pixel: the joints show between the stones.
      cairo_move_to(cr, kView.X(a, top) + 1, top + 1);
      cairo_line_to(cr, kView.X(b, top) - 1, top + 1);
      cairo_line_to(cr, kView.X(b, bottom) - 1, bottom - 1);
      cairo_line_to(cr, kView.X(a, bottom) + 1, bottom - 1);
      cairo_close_path(cr);
      // Further stones darker; each a little different, lit from the doorway.
      const int tone = std::min(30, 17 + row * 2 + static_cast<int>(Hash(k, row, 83) * 4));
      InkRamp(cr, kView.X(a, top), top, kView.X(b, bottom), bottom, {tone + 4, tone, tone - 3});
      cairo_fill(cr);
      cairo_move_to(cr, kView.X(a, top) + 1, top + 1);  // the lit edge
      cairo_line_to(cr, kView.X(b, top) - 1, top + 1);
      Ink(cr, tone + 7);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
  Speckle(cr, 0, kFloorY, 640, kClipY - kFloorY, 12, 500, 84);
  WallShadow(cr, 0, kFloorY, 640, kFloorY, 5);
}

void Door(cairo_t* cr) {
  // The storeroom door, closed, with its lock.
  const double x = 184, y = 97, w = 76, h = 125;
  cairo_rectangle(cr, x - 6, y - 6, w + 12, h + 6);
  InkRamp(cr, x - 6, 0, x + w + 6, 0, {80, 70, 62});
  FillOutline(cr, 61, 1.5);
  for (int k = 0; k < 4; ++k) {
    const double px = x + k * (w / 4);
    cairo_rectangle(cr, px, y, w / 4, h);
    InkRamp(cr, px, 0, px + w / 4, 0, {78, 72, 66});
    FillOutline(cr, 62, 1);
  }
  for (double by : {y + 18, y + h - 24}) {
    cairo_rectangle(cr, x + 2, by, w - 4, 7);
    InkRamp(cr, 0, by, 0, by + 7, {34, 20});
    FillOutline(cr, 6, 1);
  }
  cairo_rectangle(cr, x + w - 18, y + 58, 10, 16);
  InkRamp(cr, 0, y + 58, 0, y + 74, {46, 26});
  FillOutline(cr, 6, 1);
  Ink(cr, 2);
  cairo_arc(cr, x + w - 13, y + 64, 2, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_rectangle(cr, x + w - 14, y + 65, 2, 5);
  cairo_fill(cr);
  // A plate above it.
  cairo_rectangle(cr, x + 2, y - 26, w - 4, 16);
  Ink(cr, 46);
  FillOutline(cr, 20, 1);
}

void BackHole(cairo_t* cr) {
  // The back mouse's hole at the foot of the wall.
  cairo_move_to(cr, 112, kFloorY);
  cairo_line_to(cr, 112, 208);
  cairo_curve_to(cr, 112, 190, 150, 190, 150, 208);
  cairo_line_to(cr, 150, kFloorY);
  cairo_close_path(cr);
  InkRamp(cr, 0, 194, 0, kFloorY, {0, 4});
  FillOutline(cr, 62, 2);
}

void CakeTable(cairo_t* cr, bool cake) {
  // Small table at the left with the cake, its shadow on the floor.
  ContactShadow(cr, 66, 287, 48, 4);
  cairo_rectangle(cr, 24, 212, 8, 74);
  cairo_rectangle(cr, 96, 212, 8, 74);
  InkRamp(cr, 24, 0, 104, 0, {76, 66});
  FillOutline(cr, 61, 1);
  cairo_move_to(cr, 14, 212);
  cairo_line_to(cr, 114, 212);
  cairo_line_to(cr, 108, 200);
  cairo_line_to(cr, 22, 200);
  cairo_close_path(cr);
  InkRamp(cr, 0, 200, 0, 212, {90, 80});
  FillOutline(cr, 61, 1.2);
  cairo_rectangle(cr, 14, 212, 100, 5);
  Ink(cr, 68);
  FillOutline(cr, 61, 1);
  if (cake) cast::DrawCake(cr, {64, 189}, 2.1, 2);
}

void Passage(cairo_t* cr) {
  // The doorway to the bakery on the right, a barrel in front of its near side.
  cairo_rectangle(cr, 344, 130, 100, kFloorY - 130);
  InkRamp(cr, 344, 0, 444, 0, {8, 4, 2});
  cairo_fill(cr);
  // Warm light of the bakery far inside.
  cairo_rectangle(cr, 360, 150, 40, kFloorY - 150);
  InkGlow(cr, 380, 200, 40, {76, 62, 2});
  cairo_fill(cr);
  cairo_rectangle(cr, 336, 124, 116, 8);
  cairo_rectangle(cr, 336, 132, 8, kFloorY - 132);
  cairo_rectangle(cr, 444, 132, 8, kFloorY - 132);
  InkRamp(cr, 336, 0, 452, 0, {80, 70, 64});
  FillOutline(cr, 61, 1);
  ContactShadow(cr, 443, 298, 35, 5);
  cast::DrawBarrel(cr, {439, 298}, 60, 74);
}

void Stores(cairo_t* cr) {
  // Shelves with jars and sacks at the right.
  for (int s = 0; s < 3; ++s) {
    const double y = 80 + s * 48;
    for (int k = 0; k < 4; ++k) {
      const double x = 490 + k * 34;
      cairo_rectangle(cr, x, y - 26, 22, 26);
      InkRamp(cr, x, 0, x + 22, 0, {34 + s * 3, 44 + s * 3, 28});
      FillOutline(cr, 12, 1);
      cairo_rectangle(cr, x - 1, y - 30, 24, 5);
      Ink(cr, 90 - k * 3);
      FillOutline(cr, 61, 1);
      cairo_rectangle(cr, x + 4, y - 18, 14, 8);
      Ink(cr, 54);
      cairo_fill(cr);
    }
    cairo_rectangle(cr, 482, y, 150, 6);
    InkRamp(cr, 0, y, 0, y + 6, {84, 66});
    FillOutline(cr, 61, 1);
  }
  // Sacks on the floor.
  ContactShadow(cr, 565, 300, 72, 5);
  for (int k = 0; k < 3; ++k) cast::DrawSack(cr, {519.0 + k * 42, 300}, 1.1, 44);
}

void Plaster(cairo_t* cr) {
  // Where the plaster has fallen off, the bricks show.
  for (auto [x, y, w, h] :
       {std::tuple{30.0, 70.0, 58.0, 36.0}, std::tuple{470.0, 190.0, 50.0, 18.0},
        std::tuple{280.0, 40.0, 40.0, 27.0}}) {
    cairo_save(cr);
    cairo_move_to(cr, x + 6, y);
    cairo_line_to(cr, x + w, y + 4);
    cairo_line_to(cr, x + w - 8, y + h);
    cairo_line_to(cr, x, y + h - 5);
    cairo_close_path(cr);
    cairo_clip_preserve(cr);
    Bricks(cr, x, y, w, h, 18, 9, static_cast<int>(x));
    cairo_restore(cr);
    Ink(cr, 62);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void Front(cairo_t* cr) {
  // Below the clip: the front edge of the floor, a thick beam and the cellar stones
  // with the front mouse's hole.
  cairo_rectangle(cr, 0, kClipY, 640, 480 - kClipY);
  Ink(cr, 6);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kClipY, 640, 16);
  InkRamp(cr, 0, kClipY, 0, kClipY + 16, {82, 72, 62});
  FillOutline(cr, 61, 1.2);
  Planks(cr, 0, kClipY + 1, 640, 14, 7, 85);
  Bricks(cr, 0, kClipY + 16, 640, 480 - kClipY - 16, 44, 18, 86);
  cairo_rectangle(cr, 0, kClipY + 16, 640, 480 - kClipY - 16);
  InkRamp(cr, 0, kClipY + 16, 0, 480, {10, 2});
  cairo_paint_with_alpha(cr, 0.0);
  cairo_new_path(cr);
  // Shade the stones so the hole reads.
  cairo_rectangle(cr, 0, kClipY + 16, 640, 480 - kClipY - 16);
  Ink(cr, 2, 0.45);
  cairo_fill(cr);
  cairo_move_to(cr, 254, 402);
  cairo_line_to(cr, 254, 382);
  cairo_curve_to(cr, 254, 360, 304, 360, 304, 382);
  cairo_line_to(cr, 304, 402);
  cairo_close_path(cr);
  Ink(cr, 0);
  FillOutline(cr, 62, 2);
  cairo_rectangle(cr, 244, 402, 70, 4);
  Ink(cr, 66);
  FillOutline(cr, 61, 1);
}

}  // namespace

void DrawBackRoom(cairo_t* cr, const BackRoomState& state) {
  Wall(cr);
  Plaster(cr);
  Floor(cr);
  Door(cr);
  BackHole(cr);
  Stores(cr);
  Passage(cr);
  CakeTable(cr, state.cake);
  Front(cr);
}

std::vector<TextLabel> BackRoomText() {
  return {
      Centred({"MAGAZYN", Face::Small, 222, 73, 10}),  // the plate over the storeroom door
      Centred({"MĄKA", Face::Small, 561, 266, 24}),    // the middle sack
      {"Wstęp tylko z kluczem!", Face::Serif, 396, 440, 100, 62},
  };
}

Image RenderBackRoom(const BackRoomState& state) {
  Image room = Render(640, 480, [&](cairo_t* cr) { DrawBackRoom(cr, state); });
  StampText(room, BackRoomText());
  return room;
}

}  // namespace assets
