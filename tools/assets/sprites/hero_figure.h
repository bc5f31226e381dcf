// The baker drawn from a pose: one parametric figure for every frame of the hero.
#pragma once

#include "core/assets.h"

namespace assets::sprites {

// The hero's frame geometry, in pixels of the sprite block.
inline constexpr int kHeroHeight = 111;     // rows of every frame but the low sweep
inline constexpr int kHeroWidth = 60;       // columns of the usual frame
inline constexpr double kSideCentre = 26;   // body centre facing right (left: mirrored)
inline constexpr double kFrontCentre = 30;  // body centre facing down or up
inline constexpr double kGround = 109;      // the soles' lower edge

enum class View { Side, Front, Back };
enum class Held { None, Broom, Cake, Roll };
enum class Face { Calm, Scared, Effort };

// Everything that changes between frames. Positions are relative to the body centre
// (x) and the block's rows (y); the side view faces right.
struct Pose {
  View view = View::Side;
  double dx = 0, dy = 0;  // the whole figure (lunge, bob, jump)
  double lean = 0;        // head and shoulders forward (side view)
  // Legs: ankle offset from below the hip, lift off the ground; foot_dy moves a foot
  // down (towards the viewer) in the front and back views.
  double near_foot_x = 0, near_lift = 0, near_foot_dy = 0;
  double far_foot_x = 0, far_lift = 0, far_foot_dy = 0;
  double crouch = 0;  // hips lowered, knees bent
  // Hands relative to the shoulder.
  double near_hand_x = 2, near_hand_y = 24;
  double far_hand_x = 2, far_hand_y = 24;
  Held held = Held::None;
  // Broom: where the handle's top and the bristles' foot are (block coordinates
  // relative to the centre), for any view.
  double broom_top_x = 0, broom_top_y = 0, broom_foot_x = 0, broom_foot_y = 0;
  double item_x = 0, item_y = 0;  // the cake's centre or the roll's, relative
  double cap_lift = 0, cap_tilt = 0;
  Face face = Face::Calm;
  bool cream = false;   // cream splashes from a thrown cake
  bool crumbs = false;  // cheese crumbs flying about
  bool cap_fly = false; // the cap lifted off the head
};

// Draws the figure on `cr` with the body centre at column `centre`; mirror draws it
// facing left.
void DrawHero(cairo_t* cr, const Pose& pose, double centre, bool mirror);

// The frame as a sprite block of width x height.
Image HeroFrame(const Pose& pose, int width, int height, double centre, bool mirror);

}  // namespace assets::sprites
