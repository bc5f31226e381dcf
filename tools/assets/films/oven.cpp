// The oven sequences; for now the bakery at their place (the hero's work is not drawn
// yet), so that showing them keeps the room whole.
#include "pictures/bakery.h"
#include "pictures/paint.h"
#include "films/sequences.h"

namespace assets {

namespace {

struct Place {
  int x, y;
};

Place OvenPlace(int k) {
  if (k == 0) return {243, 151};
  if (k == 1) return {243, 146};
  return {242, 143};
}

}  // namespace

Image OvenFrame(int k, bool blocked) {
  const Place at = OvenPlace(k);
  return Crop(RenderBakery({.block = blocked}), at.x, at.y, 150, 150);
}

Image BroomOvenFrame(int /*k*/) {
  return Crop(RenderBakery({.broom = false}), 287, 171, 110, 130);
}

}  // namespace assets
