#include "cast/mouse.h"

#include "cast/props.h"
#include "core/ink.h"

namespace assets::cast {

namespace {

constexpr int kFur = 36, kFurLight = 40, kFurDark = 30, kBelly = 48, kLine = 6;
constexpr int kEar = 134, kNose = 2, kPaw = 124, kPawLine = 76, kTail = 22;

// The head in its own units (the middle of the skull at 0,0, the snout to +x): skull,
// snout, the big ear behind, the eye, whiskers. `crossed` gives it the stunned eyes.
void Head(cairo_t* cr, bool crossed) {
  Ellipse(cr, -6, -10, 8, 8);  // the ear
  Ink(cr, kFurLight - 6);
  FillOutline(cr, kLine, 1);
  Ellipse(cr, -6, -10, 4.5, 4.5);
  Ink(cr, kEar);
  cairo_fill(cr);
  Ellipse(cr, 0, 0, 11, 9);
  Ink(cr, kFur);
  FillOutline(cr, kLine, 1.2);
  cairo_move_to(cr, 6, -6);
  cairo_curve_to(cr, 16, -4, 20, 0, 22, 3);
  cairo_curve_to(cr, 16, 6, 8, 7, 4, 6);
  cairo_close_path(cr);
  Ink(cr, kFurLight - 2);
  FillOutline(cr, kLine, 1.2);
  Ellipse(cr, 22, 3, 2, 2);
  Ink(cr, kNose);
  cairo_fill(cr);
  Ink(cr, kNose);
  cairo_set_line_width(cr, 1.2);
  if (crossed) {
    cairo_move_to(cr, 6, -4);
    cairo_line_to(cr, 10, 0);
    cairo_move_to(cr, 10, -4);
    cairo_line_to(cr, 6, 0);
    cairo_stroke(cr);
  } else {
    Ellipse(cr, 8, -2, 1.8, 1.8);
    cairo_fill(cr);
  }
  Ink(cr, 8);
  cairo_set_line_width(cr, 0.8);
  for (int w = -1; w <= 1; ++w) {
    cairo_move_to(cr, 20, 3);
    cairo_line_to(cr, 30, 3 + w * 4);
  }
  cairo_stroke(cr);
}

void OnAllFours(cairo_t* cr, bool stunned) {
  if (stunned) cairo_rotate(cr, 0.25);
  cairo_move_to(cr, -16, 4);  // the tail
  cairo_curve_to(cr, -30, 8, -34, -6, -44, 0);
  Ink(cr, kTail);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double px : {-10.0, 8.0}) {  // paws under the body
    Ellipse(cr, px, 9, 4, 2);
    Ink(cr, kPaw);
    FillOutline(cr, kPawLine, 0.8);
  }
  Ellipse(cr, -2, 0, 18, 10);
  InkRamp(cr, 0, -10, 0, 10, {kFur, kFurDark, 20});
  FillOutline(cr, kLine, 1.2);
  cairo_save(cr);
  cairo_translate(cr, 15, -3);
  cairo_scale(cr, 0.72, 0.72);
  Head(cr, stunned);
  cairo_restore(cr);
}

void Standing(cairo_t* cr, const MousePose& pose, Point feet, double s, double f) {
  // Paws are points of the target; the body is drawn in its own frame.
  const auto at = [&](double x, double y) { return Point{feet.x + f * x * s, feet.y + y * s}; };
  const Point t0 = at(-10, -10), t1 = at(-30, -4), t2 = at(-36, -24), t3 = at(-28, -34);
  cairo_move_to(cr, t0.x, t0.y);  // the tail behind
  cairo_curve_to(cr, t1.x, t1.y, t2.x, t2.y, t3.x, t3.y);
  Ink(cr, kTail);
  cairo_set_line_width(cr, 2 * s);
  cairo_stroke(cr);
  Limb(cr, {at(-4, -32), pose.back_paw}, 4 * s, kFurDark, 8);
  for (int k = 0; k < 2; ++k) {  // feet, one ahead of the other as it steps
    const Point foot = at(k == pose.step % 2 ? 8 : -4, -2);
    Ellipse(cr, foot.x, foot.y, 7 * s, 2.5 * s);
    Ink(cr, kPaw);
    FillOutline(cr, kPawLine, 1);
  }
  const Point body = at(0, -20), lit = at(-3, -26), belly = at(4, -18);
  Ellipse(cr, body.x, body.y, 12 * s, 18 * s);
  InkGlow(cr, lit.x, lit.y, 20 * s, {kFurLight, kFur - 4, 22});
  FillOutline(cr, kLine, 1.2);
  Ellipse(cr, belly.x, belly.y, 6 * s, 11 * s);
  Ink(cr, kBelly);
  cairo_fill(cr);
  const Point head = at(4, -44);
  cairo_save(cr);
  cairo_translate(cr, head.x, head.y);
  cairo_scale(cr, f * s, s);
  Head(cr, false);
  cairo_restore(cr);
  Limb(cr, {at(6, -30), pose.front_paw}, 4 * s, kFur - 2, 8);
}

}  // namespace

void DrawMouse(cairo_t* cr, const MousePose& pose, Point at, double scale, bool facing_left) {
  const double f = facing_left ? -1 : 1;
  if (pose.posture == MousePose::Posture::Standing) {
    Standing(cr, pose, at, scale, f);
    return;
  }
  const bool stunned = pose.posture == MousePose::Posture::Stunned;
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_scale(cr, f * scale, scale);
  OnAllFours(cr, stunned);
  cairo_restore(cr);
  if (stunned) {
    for (int k = 0; k < 3; ++k) {
      DrawStar(cr, at.x - 10 * scale + k * 12 * scale, at.y - 20 * scale - (k % 2) * 5 * scale,
               4.5 * scale, 101, 110);
    }
  }
}

}  // namespace assets::cast
