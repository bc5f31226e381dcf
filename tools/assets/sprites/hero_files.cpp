#include "sprites/hero_files.h"

#include <cmath>

#include "sprites/sprite_limits.h"

namespace assets::sprites {

namespace {

constexpr double kStride = 10, kLift = 5;

double Wrap(double p) { return p - std::floor(p); }
double Reach(double p) { return std::cos(2 * M_PI * p); }
double Lift(double p) {
  p = Wrap(p);
  return p > 0.5 ? kLift * std::sin(M_PI * (p - 0.5) / 0.5) : 0.0;
}

// The hands relative to the shoulders: the near one, then the far one.
void Hands(Pose& p, double near_x, double near_y, double far_x, double far_y) {
  p.near_hand_x = near_x;
  p.near_hand_y = near_y;
  p.far_hand_x = far_x;
  p.far_hand_y = far_y;
}

// The broom from the top of its handle to the foot of its bristles.
void BroomAt(Pose& p, double top_x, double top_y, double foot_x, double foot_y) {
  p.broom_top_x = top_x;
  p.broom_top_y = top_y;
  p.broom_foot_x = foot_x;
  p.broom_foot_y = foot_y;
}

enum class Facing { Right, Left, Down, Up };
const char* FacingName(Facing f) {
  switch (f) {
    case Facing::Right: return "right";
    case Facing::Left: return "left";
    case Facing::Down: return "down, towards the viewer";
    case Facing::Up: return "up, away from the viewer";
  }
  return "";
}
View ViewOf(Facing f) {
  return f == Facing::Down ? View::Front : f == Facing::Up ? View::Back : View::Side;
}
double CentreOf(Facing f, int width) {
  if (f == Facing::Right) return kSideCentre;
  if (f == Facing::Left) return width - 1 - kSideCentre;
  return kFrontCentre;
}

HeroFramePlan Frame(Facing f, const std::string& what, const Pose& pose) {
  HeroFramePlan s;
  s.what = what;
  s.pose = pose;
  s.pose.view = ViewOf(f);
  s.centre = CentreOf(f, s.width);
  s.mirror = f == Facing::Left;
  s.max_width = kHeroMaxWidth;
  s.max_height = kHeroMaxHeight;
  return s;
}

// --- Walking. ---

enum class Carry { Nothing, Broom, Cake, AfterCake };

Held HeldOf(Carry c) {
  return c == Carry::Broom ? Held::Broom : c == Carry::Cake ? Held::Cake : Held::None;
}

const char* CarryText(Carry c) {
  switch (c) {
    case Carry::Nothing: return "empty-handed";
    case Carry::Broom: return "carrying the broom";
    case Carry::Cake: return "carrying the cake";
    case Carry::AfterCake: return "empty-handed after throwing the cake, cream on the apron";
  }
  return "";
}

}  // namespace

Pose WalkPose(View view, double w, Held held, bool cream) {
  Pose p;
  p.view = view;
  p.held = held;
  p.cream = cream;
  const double left = w - 0.25, right = w - 0.75;  // each leg's phase, 0 = foot down ahead
  p.dy = std::cos(4 * M_PI * w) > 0.1 ? -1 : 0;    // up a pixel while passing
  if (view == View::Side) {
    p.far_foot_x = kStride * Reach(left);
    p.far_lift = Lift(left);
    p.near_foot_x = kStride * Reach(right);
    p.near_lift = Lift(right);
    Hands(p, 2 + 10 * Reach(left), 24 - 3 * std::fabs(Reach(left)), 2 + 10 * Reach(right),
          24 - 3 * std::fabs(Reach(right)));
  } else {
    const double toward = view == View::Front ? 1 : -1;  // a foot ahead is lower or higher
    p.near_foot_dy = 2 * toward * Reach(right);
    p.near_lift = 0.8 * Lift(right);
    p.far_foot_dy = 2 * toward * Reach(left);
    p.far_lift = 0.8 * Lift(left);
    Hands(p, 3, 24 + 2 * toward * Reach(left), 3, 24 + 2 * toward * Reach(right));
  }
  if (held == Held::Broom) {
    if (view == View::Side) {
      p.near_hand_x = 16;
      p.near_hand_y = 15;
      BroomAt(p, 16, 42, 19, 91);
    } else {
      const double side = view == View::Front ? -1 : 1;
      p.near_hand_x = 3;
      p.near_hand_y = 20;
      BroomAt(p, 19 * side, 34, 18 * side, 91);
    }
  }
  if (held == Held::Cake) {
    if (view == View::Side) {
      Hands(p, 12, 10, 15, 8);
      p.item_x = 17;
      p.item_y = 54;
    } else {
      p.near_hand_x = 2;
      p.far_hand_x = 2;
      p.near_hand_y = view == View::Front ? 12 : 8;
      p.far_hand_y = p.near_hand_y;
      p.item_x = 0;
      p.item_y = view == View::Front ? 60 : 47;
    }
  }
  return p;
}

namespace {

void AddWalk(std::vector<HeroFilePlan>& out, const std::string& first, const std::string& second,
             Facing f, Carry c) {
  const bool cream = c == Carry::AfterCake;
  const Held held = HeldOf(c);
  const std::string base = std::string("walking ") + FacingName(f) + ", " + CarryText(c);
  auto frame = [&](double w, const std::string& what) {
    HeroFramePlan s = Frame(f, what, WalkPose(ViewOf(f), w, held, cream));
    return s;
  };
  HeroFilePlan a{first, base + ": the first half of the stride, the far leg stepping forward", {}};
  a.frames = {frame(0.0, "legs passing, far foot lifted"),
              frame(0.125, "far foot swinging forward, half a step"),
              frame(0.25, "far foot down in front, full step (footstep)")};
  HeroFilePlan b{second, base + ": the second half of the stride, the near leg stepping forward", {}};
  b.frames = {frame(0.75, "near foot down in front, full step (footstep)"),
              frame(0.625, "near foot swinging forward, half a step"),
              frame(0.5, "legs passing, near foot lifted")};
  // Frame A is also what the passage walks draw, 20 pixels higher.
  for (HeroFilePlan* file : {&a, &b}) {
    HeroFramePlan& fa = file->frames[0];
    if (f == Facing::Left) fa.max_width = kWalkLeftMaxWidth;
    if (f == Facing::Right) fa.max_height = kWalkRightMaxHeight;
  }
  out.push_back(a);
  out.push_back(b);
}

// --- Throwing a roll (facing right or left). ---

void AddRollThrow(std::vector<HeroFilePlan>& out, const std::string& name, Facing f) {
  HeroFilePlan file{name, std::string("throwing a roll, facing ") + FacingName(f), {}};
  Pose wind;
  wind.lean = -2;
  wind.near_foot_x = -7;
  wind.far_foot_x = 8;
  Hands(wind, -16, -14, 11, 10);
  wind.held = Held::Roll;
  wind.face = Face::Effort;
  Pose swing = wind;
  swing.lean = 3;
  Hands(swing, 6, -25, -7, 15);
  Pose follow = swing;
  follow.lean = 4;
  follow.dx = 1;
  follow.held = Held::None;
  Hands(follow, 17, 0, -9, 16);
  file.frames = {Frame(f, "arm drawn back with the roll", wind),
                 Frame(f, "arm swinging over, roll in hand", swing),
                 Frame(f, "arm out in front, the roll let go", follow)};
  out.push_back(file);
}

// --- Sweeping (frame 1 broom held in, frame 2 broom swung out). ---

void AddSweep(std::vector<HeroFilePlan>& out, const std::string& name, Facing f) {
  HeroFilePlan file{name, std::string("sweeping with the broom, facing ") + FacingName(f), {}};
  Pose in, outp;
  in.held = outp.held = Held::Broom;
  in.face = Face::Effort;
  outp.face = Face::Effort;
  HeroFramePlan held, swung;
  if (f == Facing::Right || f == Facing::Left) {
    in.near_foot_x = 4;
    in.far_foot_x = -4;
    Hands(in, 8, 16, 10, 6);
    BroomAt(in, 6, 42, 20, 91);
    outp.lean = 5;
    outp.dx = 4;
    outp.crouch = 2;
    outp.near_foot_x = 10;
    outp.far_foot_x = -10;
    Hands(outp, 15, 17, 17, 9);
    BroomAt(outp, 12, 56, 46, 98);
    held = Frame(f, "broom held in, bristles at his feet", in);
    swung = Frame(f, "broom swung out along the floor", outp);
    swung.width = 100;
    if (f == Facing::Right) {
      swung.max_width = kSweepRightMaxWidth;
    } else {
      swung.centre = CentreOf(Facing::Left, kHeroWidth) + kSweepLeftShift;
      swung.max_width = kSweepLeftMaxWidth;
      swung.what += " (drawn 50 pixels further left)";
    }
  } else {
    const bool down = f == Facing::Down;
    const double side = down ? -1 : 1;
    Hands(in, 1, 16, -20, 14);
    BroomAt(in, 6 * side, 40, 14 * side, 90);
    held = Frame(f, "broom held in, bristles at his feet (drawn 5 pixels further left)", in);
    held.width = kHeroWidth + kSweepFrontShift;
    held.centre = kFrontCentre + kSweepFrontShift;
    if (down) {
      outp.crouch = 3;
      Hands(outp, -4, 22, -22, 22);
      BroomAt(outp, -6, 62, 2, 124);
      swung = Frame(f, "broom pushed out towards the viewer, bristles in front of his feet", outp);
      swung.height = 145;
      swung.max_height = kSweepDownMaxHeight;
    } else {
      Hands(outp, 0, 26, -16, 28);
      BroomAt(outp, 4, 86, 21, 60);
      swung = Frame(f, "broom pushed out ahead of him across the floor", outp);
      swung.width = 72;  // the bristles reach out to his right
    }
  }
  file.frames = {held, swung};
  out.push_back(file);
}

// --- The fright: a jump, three frames, seen from the front. ---

enum class Fright { Nothing, Broom, Cake, AfterCake };

void AddStartle(std::vector<HeroFilePlan>& out, const std::string& name, const std::string& where,
                Fright what, bool cheese) {
  const char* held_text[] = {"empty-handed", "with the broom", "holding the cake",
                             "empty-handed after the cake, cream on the apron"};
  HeroFilePlan file{name,
                    std::string("startled ") + held_text[static_cast<int>(what)] + ", " + where,
                    {}};
  Pose crouch, rise, top;
  for (Pose* p : {&crouch, &rise, &top}) {
    p->face = Face::Scared;
    p->crumbs = cheese;
    p->cream = what == Fright::AfterCake;
  }
  crouch.crouch = 4;
  crouch.dy = 1;
  crouch.near_foot_x = -3;
  crouch.far_foot_x = -3;
  Hands(crouch, 6, -14, 6, -14);
  crouch.cap_lift = 2;
  rise.dy = -4;
  rise.near_lift = 7;
  rise.far_lift = 5;
  rise.near_foot_x = 2;
  rise.far_foot_x = -2;
  Hands(rise, 4, -22, 4, -22);
  rise.cap_fly = true;
  rise.cap_lift = 4;
  rise.cap_tilt = -0.2;
  top.dy = -6;
  top.near_lift = 5;
  top.far_lift = 5;
  top.near_foot_x = -5;
  top.far_foot_x = -5;
  Hands(top, 13, -8, 13, -8);
  top.cap_fly = true;
  top.cap_lift = 2;
  top.cap_tilt = 0.25;
  if (what == Fright::Broom) {
    for (Pose* p : {&crouch, &rise, &top}) {
      p->held = Held::Broom;
      p->near_hand_x = 2;
      p->near_hand_y = -10;
      BroomAt(*p, -10, 78 + p->dy, -21, 30 + p->dy);
    }
  }
  if (what == Fright::Cake) {
    for (Pose* p : {&crouch, &rise, &top}) {
      p->held = Held::Cake;
      p->near_hand_x = 2;
      p->far_hand_x = 2;
      p->near_hand_y = 10;
      p->far_hand_y = 10;
      p->item_y = 56;
    }
  }
  file.frames = {Frame(Facing::Down, "crouched in fright, hands up", crouch),
                 Frame(Facing::Down, "jumping up, cap flying off", rise),
                 Frame(Facing::Down, "at the top of the jump, arms flung out", top)};
  out.push_back(file);
}

// --- Throwing the cake: frame 2 first (two steps), then frame 1, then frame 3. ---

void AddCakeThrow(std::vector<HeroFilePlan>& out, const std::string& name, Facing f) {
  HeroFilePlan file{name, std::string("throwing the cake, facing ") + FacingName(f), {}};
  Pose ready, hurl, after;
  ready.held = hurl.held = Held::Cake;
  ready.face = hurl.face = after.face = Face::Effort;
  if (f == Facing::Right || f == Facing::Left) {
    ready.lean = -2;
    ready.near_foot_x = -6;
    ready.far_foot_x = 7;
    Hands(ready, 6, 12, 9, 10);
    ready.item_x = 12;
    ready.item_y = 58;
    hurl = ready;
    hurl.lean = 2;
    Hands(hurl, 13, -20, 16, -22);
    hurl.item_x = 18;
    hurl.item_y = 25;
    after = ready;
    after.held = Held::None;
    after.lean = 4;
    after.dx = 1;
    Hands(after, 18, 0, 19, -4);
  } else {
    const bool down = f == Facing::Down;
    ready.near_hand_x = ready.far_hand_x = 2;
    ready.near_hand_y = ready.far_hand_y = 8;
    ready.item_y = down ? 56 : 47;
    hurl = ready;
    if (down) {
      hurl.near_hand_x = hurl.far_hand_x = 0;
      hurl.near_hand_y = hurl.far_hand_y = -20;
      hurl.item_y = 22;
    } else {
      Hands(hurl, 4, -22, -10, 8);
      hurl.item_x = 16;
      hurl.item_y = 30;
    }
    after = ready;
    after.held = Held::None;
    after.near_hand_x = after.far_hand_x = down ? 3 : 0;
    after.near_hand_y = after.far_hand_y = down ? 20 : -22;
  }
  file.frames = {Frame(f, "cake swung up to throw", hurl),
                 Frame(f, "holding the cake ready, drawn back", ready),
                 Frame(f, "arms thrust forward, the cake let go", after)};
  out.push_back(file);
}

}  // namespace

std::vector<HeroFilePlan> HeroFiles() {
  std::vector<HeroFilePlan> out;
  AddWalk(out, "dane/kuchasz1.ani", "dane/kuchasz.ani", Facing::Right, Carry::Nothing);
  AddWalk(out, "dane/kuchasz3.ani", "dane/kuchasz2.ani", Facing::Left, Carry::Nothing);
  AddWalk(out, "dane/kuchasz4.ani", "dane/kuchasz5.ani", Facing::Down, Carry::Nothing);
  AddWalk(out, "dane/kuchasz7.ani", "dane/kuchasz6.ani", Facing::Up, Carry::Nothing);
  AddRollThrow(out, "dane/kuchasz9.ani", Facing::Right);
  AddRollThrow(out, "dane/kuchas10.ani", Facing::Left);
  AddWalk(out, "dane/kuchas12.ani", "dane/kuchas11.ani", Facing::Right, Carry::Broom);
  AddWalk(out, "dane/kuchas14.ani", "dane/kuchas13.ani", Facing::Left, Carry::Broom);
  AddWalk(out, "dane/kuchas16.ani", "dane/kuchas15.ani", Facing::Down, Carry::Broom);
  AddWalk(out, "dane/kuchas18.ani", "dane/kuchas17.ani", Facing::Up, Carry::Broom);
  AddSweep(out, "dane/kuchas19.ani", Facing::Right);
  AddSweep(out, "dane/kuchas20.ani", Facing::Left);
  AddSweep(out, "dane/kuchas21.ani", Facing::Down);
  AddSweep(out, "dane/kuchas22.ani", Facing::Up);
  AddStartle(out, "dane/kuchasz8.ani", "in the bakery", Fright::Nothing, false);
  AddStartle(out, "dane/kuchas23.ani", "in the bakery", Fright::Broom, false);
  AddStartle(out, "dane/kuchas24.ani", "in the back room, cheese crumbs flying", Fright::Nothing, true);
  AddStartle(out, "dane/kuchas25.ani", "in the back room, cheese crumbs flying", Fright::Broom, true);
  AddStartle(out, "dane/kuchas50.ani", "in either room", Fright::Cake, false);
  AddStartle(out, "dane/kuchas56.ani", "in either room", Fright::AfterCake, false);
  AddWalk(out, "dane/kuchas35.ani", "dane/kuchas34.ani", Facing::Right, Carry::AfterCake);
  AddWalk(out, "dane/kuchas37.ani", "dane/kuchas36.ani", Facing::Left, Carry::AfterCake);
  AddWalk(out, "dane/kuchas39.ani", "dane/kuchas38.ani", Facing::Down, Carry::AfterCake);
  AddWalk(out, "dane/kuchas41.ani", "dane/kuchas40.ani", Facing::Up, Carry::AfterCake);
  AddWalk(out, "dane/kuchas43.ani", "dane/kuchas42.ani", Facing::Right, Carry::Cake);
  AddWalk(out, "dane/kuchas45.ani", "dane/kuchas44.ani", Facing::Left, Carry::Cake);
  AddWalk(out, "dane/kuchas47.ani", "dane/kuchas46.ani", Facing::Down, Carry::Cake);
  AddWalk(out, "dane/kuchas49.ani", "dane/kuchas48.ani", Facing::Up, Carry::Cake);
  AddCakeThrow(out, "dane/kuchas52.ani", Facing::Right);
  AddCakeThrow(out, "dane/kuchas53.ani", Facing::Left);
  AddCakeThrow(out, "dane/kuchas54.ani", Facing::Up);
  AddCakeThrow(out, "dane/kuchas55.ani", Facing::Down);
  return out;
}

}  // namespace assets::sprites
