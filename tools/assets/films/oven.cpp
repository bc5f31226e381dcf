// The oven work: the baker, seen from behind, takes a batch of rolls out of the oven
// with his peel, or sweeps the embers with the broom and the rolls tumble out. Every
// frame is cut from the bakery with the baker drawn in, so it meets the room exactly;
// where no step redraws the room afterwards (above rows 171/175), the frame keeps the
// room's own pixels, except inside the last frame's place, which the last frame
// restores.
#include <cairo.h>

#include "cast/baker.h"
#include "cast/props.h"
#include "films/compose.h"
#include "films/effects.h"
#include "films/sequences.h"
#include "pictures/bakery.h"
#include "pictures/paint.h"

namespace assets {

namespace {

struct Rect {
  int x, y, w, h;
  bool Has(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// What each step of the bakery redraws: the floor rectangles and the oven mouth.
bool Redrawn(int x, int y) {
  return (x >= 240 && x <= 559 && y >= 175 && y <= 458) ||
         (x >= 295 && x <= 390 && y >= 171 && y <= 229);
}

constexpr Point kFeet{322, 296};
constexpr int kRight = 450, kBottom = 315;  // the frames end before this column and row

Rect OvenPlace(int k) {
  const int x = k <= 1 ? 243 : 242, y = k == 0 ? 151 : k == 1 ? 146 : 143;
  return {x, y, kRight - x, kBottom - y};
}

// Frame `place` of the room with `draw` over it; outside the redrawn area and `free`
// the room's pixels stay.
Image Cut(const Image& room, const Rect& place, const Rect& free,
          const std::function<void(cairo_t*)>& draw) {
  Image scene = DrawOver(room, draw);
  for (int y = 0; y < room.height; ++y)
    for (int x = 0; x < room.width; ++x)
      if (!Redrawn(x, y) && !free.Has(x, y)) scene.at(x, y) = room.at(x, y);
  return Crop(scene, place.x, place.y, place.w, place.h);
}

// The baker from behind, his feet at `feet`, his hands at `left` and `right`.
void BakerBack(cairo_t* cr, Point feet, Point left, Point right) {
  cast::Pose pose = cast::BakerStanding(cast::View::Back);
  const cast::Place place = cast::StandingAt(feet, cast::kBakerHeight);
  cast::HandsAt(pose, place, left, right);
  cast::DrawBaker(cr, pose, place);
}

void PeelPose(cairo_t* cr, int k) {
  const Point rest_left{306, 270}, rest_right{338, 270};
  switch (k) {
    case 1:  // standing at the oven
      BakerBack(cr, kFeet, rest_left, rest_right);
      return;
    case 0:  // the peel leans by the oven; he reaches for it
      cast::DrawPeel(cr, {360, 282}, {364, 228}, 12, 0);
      BakerBack(cr, kFeet, rest_left, {354, 258});
      return;
    case 2:  // lifts it towards the mouth
      cast::DrawPeel(cr, {334, 242}, {352, 222}, 13, 0);
      BakerBack(cr, kFeet, {324, 244}, {340, 238});
      return;
    case 3:  // the blade at the fire
      cast::DrawPeel(cr, {330, 238}, {342, 212}, 11, 0);
      BakerBack(cr, kFeet, {322, 240}, {338, 234});
      return;
    case 4:  // deep in the oven, under the rolls
      cast::DrawPeel(cr, {328, 234}, {336, 204}, 9, 0);
      BakerBack(cr, kFeet, {320, 236}, {336, 230});
      return;
    case 6:  // coming out with the rolls, sparks flying
      cast::DrawPeel(cr, {332, 238}, {344, 210}, 11, 3);
      Sparks(cr, 378, 214, 1, 6);
      BakerBack(cr, kFeet, {322, 240}, {340, 234});
      return;
    case 5:  // out of the oven, the rolls steaming
      cast::DrawPeel(cr, {344, 254}, {366, 240}, 14, 3);
      Steam(cr, 392, 222, 26, 5);
      BakerBack(cr, kFeet, {328, 252}, {346, 248});
      return;
    case 7:  // held up high: fresh rolls
      BakerBack(cr, kFeet, {318, 218}, {344, 216});
      cast::DrawPeel(cr, {334, 214}, {358, 184}, 16, 3);
      Steam(cr, 384, 176, 18, 7);
      return;
  }
}

void BroomPose(cairo_t* cr, int k) {
  const Point rest_left{306, 270};
  const auto rolls_on_sill = [&](bool steam) {
    for (int r = 0; r < 3; ++r) cast::DrawRoll(cr, 348 + r * 18, 226 - (r == 1 ? 1 : 0), 9, 6);
    if (steam) Steam(cr, 366, 216, 30, 2);
  };
  switch (k) {
    case 1:  // stands at the oven, the broom upright at his side
      cast::DrawBroom(cr, {352, 206}, {354, 292}, 1.3);
      BakerBack(cr, kFeet, rest_left, {345, 262});
      return;
    case 2:  // lowers it
      cast::DrawBroom(cr, {322, 246}, {384, 252}, 1.3);
      BakerBack(cr, kFeet, rest_left, {340, 248});
      return;
    case 3:  // points it at the mouth
      cast::DrawBroom(cr, {326, 248}, {356, 220}, 1.3);
      BakerBack(cr, kFeet, {322, 248}, {338, 242});
      return;
    case 4:  // in the mouth
      cast::DrawBroom(cr, {326, 244}, {346, 206}, 1.3);
      BakerBack(cr, kFeet, {320, 244}, {336, 238});
      return;
    case 5:  // sweeps the embers to the left
      cast::DrawBroom(cr, {352, 244}, {306, 214}, 1.3);
      Sparks(cr, 300, 222, -1, 5);
      BakerBack(cr, {342, 296}, {338, 244}, {352, 240});
      return;
    case 6:  // and to the right
      cast::DrawBroom(cr, {306, 244}, {378, 212}, 1.3);
      Sparks(cr, 388, 222, 1, 6);
      BakerBack(cr, {314, 296}, {310, 244}, {324, 240});
      return;
    case 7:  // the rolls tumble out onto the sill
      rolls_on_sill(false);
      cast::DrawBroom(cr, {350, 236}, {396, 276}, 1.3);
      BakerBack(cr, kFeet, rest_left, {348, 252});
      return;
    case 8:  // the broom held up over the fresh rolls
      rolls_on_sill(true);
      BakerBack(cr, kFeet, rest_left, {346, 226});
      cast::DrawBroom(cr, {330, 246}, {398, 186}, 1.3);
      return;
  }
}

}  // namespace

Image OvenFrame(int k, bool blocked) {
  const Image room = RenderBakery({.block = blocked});
  // Every frame but the last shown may draw inside the last one's place.
  const Rect free = k == 1 ? Rect{0, 0, 0, 0} : OvenPlace(1);
  return Cut(room, OvenPlace(k), free, [k](cairo_t* cr) { PeelPose(cr, k); });
}

Image BroomOvenFrame(int k) {
  const Image room = RenderBakery({.broom = false});
  const Rect place{287, 171, kRight - 287, kBottom - 171};
  const Rect free = k == 1 ? Rect{0, 0, 0, 0} : place;
  return Cut(room, place, free, [k](cairo_t* cr) { BroomPose(cr, k); });
}

}  // namespace assets
