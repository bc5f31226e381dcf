// The baker, drawn from a pose: the one figure behind the hero's sprites, the oven
// work seen from behind, the films and the screens.
#pragma once

#include <cairo.h>

#include "core/shapes.h"

namespace assets::cast {

// The figure's own units are the hero sprite's pixels: the body's column at x 0, the
// soles' lower edge at row kBakerGround, the cap's top at row 8 when he stands.
inline constexpr double kBakerGround = 109;
inline constexpr double kBakerHeight = 101;  // cap to soles, standing
// His shoes' colour, used nowhere else on him: the walk's check finds his feet by it.
inline constexpr int kBakerShoe = 63;

enum class View { Side, Front, Back };
enum class Held { None, Broom, Cake, Roll };
enum class Face { Calm, Scared, Effort };

// Everything that changes between poses. Positions are relative to the body's column
// (x) and the figure's rows (y); the side view faces right.
struct Pose {
  View view = View::Side;
  double dx = 0, dy = 0;  // the whole figure (lunge, bob, jump)
  double lean = 0;        // head and shoulders forward (side view)
  // Legs: ankle offset from below the hip, lift off the ground; foot_dy moves a foot
  // down (towards the viewer) in the front and back views.
  double near_foot_x = 0, near_lift = 0, near_foot_dy = 0;
  double far_foot_x = 0, far_lift = 0, far_foot_dy = 0;
  double crouch = 0;  // hips lowered, knees bent
  double bob = 0;     // the body raised over the feet (as the legs pass in a walk)
  // Hands relative to the shoulder.
  double near_hand_x = 2, near_hand_y = 24;
  double far_hand_x = 2, far_hand_y = 24;
  Held held = Held::None;
  // Broom: where the handle's top and foot are (the bristles go on beyond the foot).
  double broom_top_x = 0, broom_top_y = 0, broom_foot_x = 0, broom_foot_y = 0;
  double item_x = 0, item_y = 0;  // the cake's centre or the roll's, relative
  double cap_lift = 0, cap_tilt = 0;
  Face face = Face::Calm;
  bool cream = false;    // cream splashes from a thrown cake
  bool crumbs = false;   // cheese crumbs flying about
  bool cap_fly = false;  // the cap lifted off the head
};

// Where the figure stands: its body's column `x` and its ground row `ground` on the
// target, `scale` target pixels per unit; `mirror` turns a side view to face left.
struct Place {
  double x = 0, ground = kBakerGround, scale = 1;
  bool mirror = false;
};

void DrawBaker(cairo_t* cr, const Pose& pose, const Place& place);

// The place of a figure with its feet at `feet`, `height` pixels from cap to soles.
Place StandingAt(Point feet, double height);

// Standing still in a view, hands at his sides; `arm_up` raises one arm high (holding
// up what he found, or waving).
Pose BakerStanding(View view, bool arm_up = false);

// Puts his hands at points of the target (front or back view): `left` and `right` as
// the viewer sees them.
void HandsAt(Pose& pose, const Place& place, Point left, Point right);

}  // namespace assets::cast
