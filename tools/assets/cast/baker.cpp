#include "cast/baker.h"

#include <algorithm>
#include <cmath>

#include "cast/props.h"
#include "core/ink.h"

namespace assets::cast {

namespace {

// Palette entries of the baker.
constexpr int kOutline = 5;
constexpr int kJacket = 52, kJacketShade = 42;
constexpr int kApron = 58, kApronShade = 47;
constexpr int kCap = 58, kCapShade = 45, kCapBand = 53;
// Both legs alike: the walk's frames serve either leg as the near one.
constexpr int kTrousers = 24, kTrousersFar = 24;
constexpr int kShoe = kBakerShoe, kShoeOutline = 2;
// The skin in a narrow ramp of neighbouring colours.
constexpr int kSkin = 118, kSkinLight = 116, kSkinShade = 121, kSkinOutline = 66;
constexpr int kHair = 72, kHairOutline = 62;
constexpr int kScarf = 150;
constexpr int kNose = 118, kCheek = 124, kMoustache = 61;
constexpr int kEyeWhite = 57, kPupil = 2;

constexpr double kHipY = 77, kAnkleY = 104;
constexpr double kThigh = 16, kShin = 15;
constexpr double kUpperArm = 12, kForearm = 12;
constexpr double kShoulderY = 52;

// The middle joint of a two-bone limb from `a` to `c`; `bend` +1 or -1 picks the side.
Point Joint(Point a, Point c, double l1, double l2, double bend) {
  const double dx = c.x - a.x, dy = c.y - a.y;
  const double d = std::max(1e-6, std::hypot(dx, dy));
  const double ux = dx / d, uy = dy / d;
  if (d >= l1 + l2) return {a.x + ux * l1, a.y + uy * l1};
  const double cos_a = std::clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.0, 1.0);
  const double ang = -bend * std::acos(cos_a);
  return {a.x + l1 * (ux * std::cos(ang) - uy * std::sin(ang)),
          a.y + l1 * (ux * std::sin(ang) + uy * std::cos(ang))};
}

// A limb bent at `joint`: the outline colour one pixel wider on each side, then `fill`.
void BentLimb(cairo_t* cr, Point from, Point joint, Point to, double width, int fill) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, joint.x, joint.y);
  cairo_line_to(cr, to.x, to.y);
  Ink(cr, kOutline);
  cairo_set_line_width(cr, width + 2);
  cairo_stroke_preserve(cr);
  Ink(cr, fill);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Leg(cairo_t* cr, Point hip, Point ankle, int fill, bool side, double toe) {
  const Point knee = Joint(hip, ankle, kThigh, kShin, side ? 1.0 : 0.3);
  BentLimb(cr, hip, knee, ankle, 7, fill);
  // The shoe: pointing forward in the side view, seen end-on otherwise.
  if (side) {
    cairo_move_to(cr, ankle.x - 4, ankle.y - 1);
    cairo_curve_to(cr, ankle.x + 2, ankle.y - 3, ankle.x + 9 * toe, ankle.y, ankle.x + 9 * toe,
                   ankle.y + 3);
    cairo_line_to(cr, ankle.x + 9 * toe, ankle.y + 5);
    cairo_line_to(cr, ankle.x - 4, ankle.y + 5);
    cairo_close_path(cr);
  } else {
    Ellipse(cr, ankle.x, ankle.y + 2.5, 5, 3);
  }
  Ink(cr, kShoe);
  FillOutline(cr, kShoeOutline);
}

// The broom from the pose's handle top and foot; the bristles go on 17 units beyond.
void Broom(cairo_t* cr, const Pose& p) {
  const double dx = p.broom_foot_x - p.broom_top_x, dy = p.broom_foot_y - p.broom_top_y;
  const double len = std::max(1.0, std::hypot(dx, dy));
  DrawBroom(cr, {p.broom_top_x, p.broom_top_y},
            {p.broom_foot_x + dx / len * 17, p.broom_foot_y + dy / len * 17});
}

void Arm(cairo_t* cr, Point shoulder, Point hand, int sleeve, double bend) {
  const Point elbow = Joint(shoulder, hand, kUpperArm, kForearm, bend);
  BentLimb(cr, shoulder, elbow, hand, 6, sleeve);
  Ellipse(cr, hand.x, hand.y, 3.2, 3.2);
  Ink(cr, kSkin);
  FillOutline(cr, kSkinOutline);
}

void Cap(cairo_t* cr, double cx, double top, double tilt, bool front) {
  cairo_save(cr);
  cairo_translate(cr, cx, top + 18);
  cairo_rotate(cr, tilt);
  const double rx = front ? 13 : 11.5;
  Ellipse(cr, 0, -9, rx, 9.5);
  Ink(cr, kCap);
  FillOutline(cr, kOutline);
  // Pleats of the puff, light from the upper left.
  Ink(cr, kCapShade);
  cairo_set_line_width(cr, 1);
  for (double px : {-5.0, 0.0, 5.0}) {
    cairo_move_to(cr, px, -15);
    cairo_curve_to(cr, px + 1, -9, px + 1, -5, px, -1);
    cairo_stroke(cr);
  }
  Ellipse(cr, rx * 0.45, -6, rx * 0.4, 4);
  Ink(cr, kCapShade);
  cairo_fill(cr);
  RoundedRect(cr, -rx + 2.5, -2, 2 * rx - 5, 7, 1.5);
  Ink(cr, kCapBand);
  FillOutline(cr, kOutline);
  cairo_restore(cr);
}

void Eye(cairo_t* cr, double x, double y, Face face) {
  const double r = face == Face::Scared ? 2.6 : 1.9;
  Ellipse(cr, x, y, r, r + 0.6);
  Ink(cr, kEyeWhite);
  FillOutline(cr, kOutline, 0.8);
  Ellipse(cr, x + (face == Face::Scared ? 0 : 0.5), y + 0.3, 1.0, 1.1);
  Ink(cr, kPupil);
  cairo_fill(cr);
}

// A splash of the cake: cream with a crumb of sponge and a bit of strawberry.
void Cream(cairo_t* cr, double x, double y, double r) {
  Ellipse(cr, x, y, r, r * 0.8);
  Ink(cr, 59);
  FillOutline(cr, 36, 1);
  Ellipse(cr, x + r * 0.3, y + r * 0.9, r * 0.35, r * 0.6);  // a drip
  Ink(cr, 59);
  FillOutline(cr, 36, 0.8);
  Ellipse(cr, x - r * 0.3, y - r * 0.1, r * 0.45, r * 0.4);
  Ink(cr, 108);
  cairo_fill(cr);
  Ellipse(cr, x + r * 0.35, y - r * 0.25, r * 0.3, r * 0.3);
  Ink(cr, 152);
  cairo_fill(cr);
}

void Crumbs(cairo_t* cr, double y) {
  const double spots[][2] = {{-17, 6}, {15, 2}, {-11, -4}, {19, 13}, {-20, 18}, {8, -7}};
  for (const auto& s : spots) {
    cairo_move_to(cr, s[0], y + s[1]);
    cairo_rel_line_to(cr, 3.5, -1);
    cairo_rel_line_to(cr, -1, 3.5);
    cairo_close_path(cr);
    Ink(cr, 104);
    FillOutline(cr, 82, 0.8);
  }
}

// --- Side view, facing right. ---

// A rectangle of whole figure units (pixels in the sprite) at an offset from (x, y).
void Block(cairo_t* cr, double x, double y, int dx, int dy, int w, int h, int colour) {
  cairo_rectangle(cr, std::round(x) + dx, std::round(y) + dy, w, h);
  Ink(cr, colour);
  cairo_fill(cr);
}

// The head in profile, drawn pixel by pixel where it counts: the skin in a narrow ramp
// (lit front, shaded back), a nose that stands out past the face, a 2 x 2 eye under a
// brow, the moustache one dark shape.
void SideHead(cairo_t* cr, const Pose& p, double hx, double hy) {
  Ellipse(cr, hx - 4, hy + 1, 6, 7);  // hair at the back of the head
  Ink(cr, kHair);
  FillOutline(cr, kHairOutline);
  Ellipse(cr, hx, hy, 9.5, 9.5);
  InkRamp(cr, hx + 6, hy - 4, hx - 4, hy + 6, {kSkinLight, kSkin, kSkinShade});
  FillOutline(cr, kSkinOutline);
  Ellipse(cr, hx - 6, hy - 1, 4, 6.5);  // hair over the back of the head
  Ink(cr, kHair);
  cairo_fill(cr);
  Block(cr, hx, hy, -2, 0, 2, 3, kSkinShade);  // the ear
  Block(cr, hx, hy, -3, 0, 1, 3, kSkinOutline);
  // The nose, standing out three pixels past the face's outline.
  const double nx = std::round(hx), ny = std::round(hy);
  Polyline(cr, {nx + 8, ny - 1, nx + 10, ny, nx + 12, ny + 2, nx + 12.5, ny + 4, nx + 8, ny + 4});
  cairo_close_path(cr);
  Ink(cr, kSkinLight);
  FillOutline(cr, kSkinOutline);
  if (p.face == Face::Scared) {
    Block(cr, hx, hy, 3, -3, 4, 4, kEyeWhite);  // eyes wide, the pupil in the middle
    Block(cr, hx, hy, 4, -2, 2, 2, kPupil);
    Block(cr, hx, hy, 3, -5, 4, 1, kHair);
  } else {
    Block(cr, hx, hy, 4, -2, 2, 2, kPupil);
    Block(cr, hx, hy, 3, -4, 4, 1, kHair);  // the brow
  }
  Block(cr, hx, hy, 2, 2, 2, 2, kCheek);
  // The moustache: one dark shape under the nose, drooping to the cheek.
  Polyline(cr, {nx + 4, ny + 6, nx + 6, ny + 4, nx + 11, ny + 4, nx + 12, ny + 6, nx + 10, ny + 7,
                nx + 7, ny + 6.5, nx + 5, ny + 8});
  cairo_close_path(cr);
  Ink(cr, kMoustache);
  cairo_fill(cr);
  if (p.face == Face::Scared) Block(cr, hx, hy, 8, 8, 2, 2, kPupil);  // the mouth open
  if (p.cream) Cream(cr, hx + 1, hy + 4, 2.3);
}

void SideTorso(cairo_t* cr, const Pose& p, double lean) {
  const double t = lean;
  cairo_move_to(cr, -7 + t, 48);
  cairo_curve_to(cr, -9 + t * 0.5, 58, -9, 72, -8, 84);
  cairo_line_to(cr, 9, 84);
  cairo_curve_to(cr, 13, 74, 12 + t * 0.5, 58, 8 + t, 47);
  cairo_close_path(cr);
  Ink(cr, kJacket);
  FillOutline(cr, kOutline);
  cairo_move_to(cr, -6 + t, 52);  // the shaded back
  cairo_curve_to(cr, -7.5, 62, -7.5, 74, -7, 82);
  cairo_line_to(cr, -4.5, 82);
  cairo_curve_to(cr, -5, 72, -5, 60, -3.5 + t, 51);
  cairo_close_path(cr);
  Ink(cr, kJacketShade);
  cairo_fill(cr);
  // Apron over the front, its string round the waist.
  cairo_move_to(cr, 3 + t, 55);
  cairo_line_to(cr, 10 + t * 0.7, 56);
  cairo_curve_to(cr, 14, 66, 14, 80, 13, 92);
  cairo_line_to(cr, 0, 92);
  cairo_curve_to(cr, 1, 80, 1, 66, 3 + t, 55);
  cairo_close_path(cr);
  Ink(cr, kApron);
  FillOutline(cr, kOutline);
  cairo_move_to(cr, 5, 78);
  cairo_curve_to(cr, 6, 84, 6, 88, 5, 91);
  Ink(cr, kApronShade);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, -9, 71);
  cairo_line_to(cr, 2, 71);
  Ink(cr, kApronShade);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Red neckerchief.
  cairo_move_to(cr, 1 + t, 46);
  cairo_line_to(cr, 9 + t, 46);
  cairo_line_to(cr, 6 + t, 52);
  cairo_close_path(cr);
  Ink(cr, kScarf);
  FillOutline(cr, kOutline, 0.8);
  if (p.cream) {
    Cream(cr, 8, 66, 3);
    Cream(cr, 5, 84, 2.2);
  }
}

void DrawSide(cairo_t* cr, const Pose& p) {
  const double hip_y = kHipY + p.crouch - p.bob;
  const Point far_hip{-1, hip_y}, near_hip{1, hip_y};
  const Point shoulder{1 + p.lean * 0.6, kShoulderY + p.crouch * 0.8 - p.bob};
  const Point far_shoulder{shoulder.x - 2, shoulder.y};
  auto ankle = [&](double fx, double lift) { return Point{fx, kAnkleY - lift}; };
  const Point far_hand{far_shoulder.x + p.far_hand_x, far_shoulder.y + p.far_hand_y};
  const Point near_hand{shoulder.x + p.near_hand_x, shoulder.y + p.near_hand_y};

  Arm(cr, far_shoulder, far_hand, 46, -1);
  Leg(cr, far_hip, ankle(p.far_foot_x, p.far_lift), kTrousersFar, true, 1);
  Leg(cr, near_hip, ankle(p.near_foot_x, p.near_lift), kTrousers, true, 1);
  cairo_save(cr);
  cairo_translate(cr, 0, p.crouch * 0.8 - p.bob);
  SideTorso(cr, p, p.lean);
  const double head_x = 3 + p.lean, head_y = 36;
  SideHead(cr, p, head_x, head_y);
  if (!p.cap_fly) Cap(cr, head_x + 0.5, head_y - 27 - p.cap_lift, p.cap_tilt, false);
  cairo_restore(cr);
  if (p.cap_fly) Cap(cr, 3 + p.lean, 9 - p.cap_lift, p.cap_tilt, false);
  if (p.held == Held::Broom) {
    Broom(cr, p);
  }
  if (p.held == Held::Cake) DrawCake(cr, {p.item_x, p.item_y}, 1.0);
  Arm(cr, shoulder, near_hand, kJacket, -1);
  if (p.held == Held::Roll)
    DrawRoll(cr, near_hand.x + p.item_x, near_hand.y + p.item_y - 2, 5, 3.9);
  if (p.crumbs) Crumbs(cr, 24);
}

// --- Front and back views. ---

void FrontTorso(cairo_t* cr, const Pose& p, bool back) {
  RoundedRect(cr, -14, 47, 28, 38, 7);
  Ink(cr, kJacket);
  FillOutline(cr, kOutline);
  RoundedRect(cr, 5, 50, 8, 33, 4);  // shaded right flank
  Ink(cr, kJacketShade);
  cairo_fill(cr);
  if (!back) {
    cairo_move_to(cr, -7, 52);
    cairo_line_to(cr, 7, 52);
    cairo_line_to(cr, 8, 62);
    cairo_curve_to(cr, 12, 70, 12, 84, 11, 93);
    cairo_line_to(cr, -11, 93);
    cairo_curve_to(cr, -12, 84, -12, 70, -8, 62);
    cairo_close_path(cr);
    Ink(cr, kApron);
    FillOutline(cr, kOutline);
    RoundedRect(cr, -5, 75, 10, 7, 1.5);  // pocket
    Ink(cr, kApron);
    FillOutline(cr, kApronShade, 1);
    cairo_move_to(cr, 6, 64);
    cairo_curve_to(cr, 8, 74, 8, 84, 8, 92);
    Ink(cr, kApronShade);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, -5, 46);
    cairo_line_to(cr, 5, 46);
    cairo_line_to(cr, 0, 53);
    cairo_close_path(cr);
    Ink(cr, kScarf);
    FillOutline(cr, kOutline, 0.8);
    if (p.cream) {
      Cream(cr, -4, 66, 3.2);
      Cream(cr, 6, 80, 2.4);
      Cream(cr, -7, 86, 1.8);
    }
  } else {
    // The apron's edges at the sides and its bow at the back.
    cairo_move_to(cr, -14, 70);
    cairo_line_to(cr, 14, 70);
    Ink(cr, kApronShade);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
      cairo_move_to(cr, 0, 70);
      cairo_line_to(cr, 6 * s, 66);
      cairo_line_to(cr, 6 * s, 74);
      cairo_close_path(cr);
      Ink(cr, kApron);
      FillOutline(cr, kOutline, 0.8);
      cairo_move_to(cr, 1 * s, 71);
      cairo_line_to(cr, 3 * s, 80);
      cairo_line_to(cr, 5 * s, 79);
      cairo_close_path(cr);
      Ink(cr, kApron);
      FillOutline(cr, kOutline, 0.8);
    }
    RoundedRect(cr, -13.5, 74, 3, 18, 1);
    Ink(cr, kApron);
    FillOutline(cr, kOutline, 0.8);
    RoundedRect(cr, 10.5, 74, 3, 18, 1);
    Ink(cr, kApron);
    FillOutline(cr, kOutline, 0.8);
  }
}

void FrontHead(cairo_t* cr, const Pose& p, bool back) {
  const double hx = 0, hy = 36;
  Ellipse(cr, hx - 10, hy + 1, 2.5, 3.2);
  Ink(cr, kSkinShade);
  FillOutline(cr, kSkinOutline, 0.8);
  Ellipse(cr, hx + 10, hy + 1, 2.5, 3.2);
  Ink(cr, kSkinShade);
  FillOutline(cr, kSkinOutline, 0.8);
  Ellipse(cr, hx, hy, 10.5, 10);
  if (back) {
    Ink(cr, kHair);
    FillOutline(cr, kHairOutline);
    Ellipse(cr, hx - 3, hy - 4, 4, 2.5);  // light on the hair
    Ink(cr, 78);
    cairo_fill(cr);
    return;
  }
  Ink(cr, kSkin);
  FillOutline(cr, kSkinOutline);
  Ellipse(cr, hx + 5, hy + 3, 4, 5);
  Ink(cr, kSkinShade);
  cairo_fill(cr);
  Eye(cr, hx - 4, hy - 2, p.face);
  Eye(cr, hx + 4, hy - 2, p.face);
  Ellipse(cr, hx, hy + 2, 2.6, 2.6);
  Ink(cr, kNose);
  FillOutline(cr, kSkinOutline, 0.8);
  Ellipse(cr, hx - 7, hy + 3, 2, 1.4);
  Ink(cr, kCheek);
  cairo_fill(cr);
  Ellipse(cr, hx + 7, hy + 3, 2, 1.4);
  cairo_fill(cr);
  cairo_move_to(cr, hx - 7, hy + 6.5);  // moustache
  cairo_curve_to(cr, hx - 3, hy + 3.5, hx + 3, hy + 3.5, hx + 7, hy + 6.5);
  cairo_curve_to(cr, hx + 3, hy + 6, hx - 3, hy + 6, hx - 7, hy + 6.5);
  cairo_close_path(cr);
  Ink(cr, kHair);
  FillOutline(cr, kHairOutline, 0.8);
  if (p.face == Face::Scared) {
    Ellipse(cr, hx, hy + 8, 2.2, 1.6);
    Ink(cr, 2);
    FillOutline(cr, kSkinOutline, 0.6);
  } else if (p.face == Face::Effort) {
    cairo_move_to(cr, hx - 2.5, hy + 8);
    cairo_line_to(cr, hx + 2.5, hy + 8);
    Ink(cr, kSkinOutline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  if (p.cream) Cream(cr, hx - 7, hy + 4, 2.4);
}

void DrawFrontBack(cairo_t* cr, const Pose& p, bool back) {
  const double hip_y = kHipY + p.crouch - p.bob;
  // Seen from the front the near leg is on the viewer's left; from the back on the right.
  const double near_side = back ? 1 : -1;
  const Point near_hip{6 * near_side, hip_y}, far_hip{-6 * near_side, hip_y};
  const Point near_ankle{near_hip.x + p.near_foot_x, kAnkleY - p.near_lift + p.near_foot_dy};
  const Point far_ankle{far_hip.x + p.far_foot_x, kAnkleY - p.far_lift + p.far_foot_dy};
  const double sy = kShoulderY + p.crouch * 0.8 - p.bob;
  const Point near_shoulder{13 * near_side, sy}, far_shoulder{-13 * near_side, sy};
  const Point near_hand{near_shoulder.x + near_side * p.near_hand_x, sy + p.near_hand_y};
  const Point far_hand{far_shoulder.x - near_side * p.far_hand_x, sy + p.far_hand_y};
  // Held things behind the body when seen from the back.
  if (back && p.held == Held::Cake) DrawCake(cr, {p.item_x, p.item_y}, 1.25);
  // The foot lower on the screen is the nearer one: its leg is drawn last.
  if (near_ankle.y >= far_ankle.y) {
    Leg(cr, far_hip, far_ankle, kTrousers, false, 1);
    Leg(cr, near_hip, near_ankle, kTrousers, false, 1);
  } else {
    Leg(cr, near_hip, near_ankle, kTrousers, false, 1);
    Leg(cr, far_hip, far_ankle, kTrousers, false, 1);
  }
  cairo_save(cr);
  cairo_translate(cr, 0, p.crouch * 0.8 - p.bob);
  FrontTorso(cr, p, back);
  FrontHead(cr, p, back);
  if (!p.cap_fly) Cap(cr, 0, 9 - p.cap_lift, p.cap_tilt, true);
  cairo_restore(cr);
  if (p.cap_fly) Cap(cr, 0, 9 - p.cap_lift, p.cap_tilt, true);
  if (p.held == Held::Broom) {
    Broom(cr, p);
  }
  Arm(cr, far_shoulder, far_hand, kJacket, near_side);
  Arm(cr, near_shoulder, near_hand, kJacket, -near_side);
  if (!back && p.held == Held::Cake) DrawCake(cr, {p.item_x, p.item_y}, 1.1);
  if (p.held == Held::Roll)
    DrawRoll(cr, near_hand.x + p.item_x, near_hand.y + p.item_y - 2, 5, 3.9);
  if (p.crumbs) Crumbs(cr, 24);
}

}  // namespace

void DrawBaker(cairo_t* cr, const Pose& pose, const Place& place) {
  cairo_save(cr);
  cairo_translate(cr, place.x, place.ground);
  cairo_scale(cr, place.mirror ? -place.scale : place.scale, place.scale);
  cairo_translate(cr, pose.dx, pose.dy - kBakerGround);
  switch (pose.view) {
    case View::Side:
      DrawSide(cr, pose);
      break;
    case View::Front:
      DrawFrontBack(cr, pose, false);
      break;
    case View::Back:
      DrawFrontBack(cr, pose, true);
      break;
  }
  cairo_restore(cr);
}

Place StandingAt(Point feet, double height) {
  return {feet.x, feet.y, height / kBakerHeight, false};
}

Pose BakerStanding(View view, bool arm_up) {
  Pose p;
  p.view = view;
  if (arm_up) {
    p.far_hand_x = 6;
    p.far_hand_y = -22;
  }
  return p;
}

void HandsAt(Pose& pose, const Place& place, Point left, Point right) {
  // In the figure's units: the shoulders are 13 either side of the body at row
  // kShoulderY (lowered with a crouch); from the back the near arm is on the right.
  const double sy = kShoulderY + pose.crouch * 0.8;
  auto local = [&](Point p) {
    return Point{(p.x - place.x) / place.scale - pose.dx,
                 (p.y - place.ground) / place.scale + kBakerGround - pose.dy};
  };
  const Point l = local(left), r = local(right);
  const bool back = pose.view == View::Back;
  const Point near = back ? r : l, far = back ? l : r;
  const double near_side = back ? 1 : -1;
  pose.near_hand_x = (near.x - 13 * near_side) * near_side;
  pose.near_hand_y = near.y - sy;
  pose.far_hand_x = -(far.x + 13 * near_side) * near_side;
  pose.far_hand_y = far.y - sy;
}

}  // namespace assets::cast
