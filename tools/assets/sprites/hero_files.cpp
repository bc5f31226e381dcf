#include "sprites/hero_files.h"

#include <cmath>

#include "sprites/sprite_limits.h"

namespace assets::sprites {

namespace {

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
    case Facing::Right:
      return "right";
    case Facing::Left:
      return "left";
    case Facing::Down:
      return "down, towards the viewer";
    case Facing::Up:
      return "up, away from the viewer";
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
    case Carry::Nothing:
      return "empty-handed";
    case Carry::Broom:
      return "carrying the broom";
    case Carry::Cake:
      return "carrying the cake";
    case Carry::AfterCake:
      return "empty-handed after throwing the cake, cream on the apron";
  }
  return "";
}

}  // namespace

Pose WalkPose(View view, WalkFrame frame, Held held, bool cream) {
  // The hero moves 10 pixels a phase and the phases play the frames 2A 2B 2C 1A 1B 1C
  // 1B 1A 2C 2B: a foot on the ground must move 10 pixels back in the block from one
  // frame to the next to stay where it is on the floor. Facing right or left every
  // frame pair keeps one foot planted so: the A and C frames stand on both feet 20
  // apart, the B frames on one with the other swinging through, lifted. Facing down
  // or up the hero steps at every phase: both feet on the ground 10 apart in depth,
  // the foot ahead becoming the foot behind, the leg ahead changing each frame.
  struct Side {
    double near_x, near_lift, far_x, far_lift;
    int ahead;  // +1 near leg forward, -1 far leg, 0 passing
  };
  static const Side kSide[6] = {
      {15, 0, -5, 0, 1}, {5, 0, 10, 7, 0},  {-5, 0, 15, 0, -1},  // 1A 1B 1C
      {5, 0, -15, 0, 1}, {-5, 0, -1, 7, 0}, {-15, 0, 5, 0, -1},  // 2A 2B 2C
  };
  // Facing down or up: which leg is ahead (+1 near, -1 far).
  static const int kAhead[6] = {-1, 1, -1, 1, -1, 1};
  const int k = static_cast<int>(frame);
  const bool passing = frame == WalkFrame::B1 || frame == WalkFrame::B2;
  const bool c_frame = frame == WalkFrame::C1 || frame == WalkFrame::C2;
  Pose p;
  p.view = view;
  p.held = held;
  p.cream = cream;
  p.bob = passing ? 1 : 0;  // up a pixel while the legs pass
  if (view == View::Side) {
    const Side& s = kSide[k];
    p.near_foot_x = s.near_x;
    p.near_lift = s.near_lift;
    p.far_foot_x = s.far_x;
    p.far_lift = s.far_lift;
    // The arms swing against the legs.
    Hands(p, 2 - 9 * s.ahead, 24 - 2 * std::abs(s.ahead), 2 + 9 * s.ahead,
          24 - 2 * std::abs(s.ahead));
  } else {
    // The foot ahead is the lower one facing down (towards the viewer), the higher one
    // facing up.
    const int ahead = kAhead[k];
    const double behind_dy = view == View::Front ? -10 : 0,
                 ahead_dy = view == View::Front ? 0 : -10;
    p.near_foot_dy = ahead > 0 ? ahead_dy : behind_dy;
    p.far_foot_dy = ahead > 0 ? behind_dy : ahead_dy;
    // The arms swing against the legs, further in the C frames than in the A frames
    // (which have the same legs).
    const double toward = view == View::Front ? 1 : -1;
    const double swing = c_frame ? 3 : 1.5;
    Hands(p, 3, 24 - swing * toward * ahead, 3, 24 + swing * toward * ahead);
  }
  if (held == Held::Broom) {
    if (view == View::Side) {
      // Carried ahead of him, the bristles clear of his feet.
      p.near_hand_x = 17;
      p.near_hand_y = 13;
      BroomAt(p, 14, 40, 27, 86);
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
      p.item_y = (view == View::Front ? 60 : 47) + (c_frame ? 1 : 0);  // it bobs in his hands
    }
  }
  if (held == Held::Broom && view != View::Side && c_frame) p.broom_top_y += 1;
  return p;
}

namespace {

void AddWalk(std::vector<HeroFilePlan>& out, const std::string& first, const std::string& second,
             Facing f, Carry c) {
  const bool cream = c == Carry::AfterCake;
  const Held held = HeldOf(c);
  const std::string base = std::string("walking ") + FacingName(f) + ", " + CarryText(c);
  auto frame = [&](WalkFrame k, const std::string& what) {
    return Frame(f, what, WalkPose(ViewOf(f), k, held, cream));
  };
  const bool side = ViewOf(f) == View::Side;
  HeroFilePlan a{first, base + ": the stride's first file (phases 4 to 8)", {}};
  HeroFilePlan b{second, base + ": the stride's second file (phases 9 to 3)", {}};
  if (side) {
    a.frames = {frame(WalkFrame::A1, "both feet down, the near one a long step ahead"),
                frame(WalkFrame::B1, "on the near foot, the far one swinging through"),
                frame(WalkFrame::C1, "both feet down, the far one a long step ahead (footstep)")};
    b.frames = {frame(WalkFrame::A2, "both feet down, the near one ahead (footstep)"),
                frame(WalkFrame::B2, "on the near foot, the far one swinging through"),
                frame(WalkFrame::C2, "both feet down, the far one ahead")};
  } else {
    a.frames = {frame(WalkFrame::A1, "a step: the far foot ahead"),
                frame(WalkFrame::B1, "a step: the near foot ahead"),
                frame(WalkFrame::C1, "a step: the far foot ahead (footstep)")};
    b.frames = {frame(WalkFrame::A2, "a step: the near foot ahead (footstep)"),
                frame(WalkFrame::B2, "a step: the far foot ahead"),
                frame(WalkFrame::C2, "a step: the near foot ahead")};
  }
  // Frame A is also what the passage walks draw, 20 pixels higher.
  for (HeroFilePlan* file : {&a, &b}) {
    HeroFramePlan& fa = file->frames[0];
    if (f == Facing::Left) fa.max_width = kWalkLeftMaxWidth;
    if (f == Facing::Right) fa.max_height = kWalkRightMaxHeight;
  }
  a.partner = second;
  const int step = 10;  // the hero's move per phase
  a.step_x = f == Facing::Right ? step : f == Facing::Left ? -step : 0;
  a.step_y = f == Facing::Down ? step : f == Facing::Up ? -step : 0;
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
  HeroFilePlan file{
      name, std::string("startled ") + held_text[static_cast<int>(what)] + ", " + where, {}};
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

std::vector<WalkStride> WalkStrides() {
  std::vector<WalkStride> strides;
  for (const HeroFilePlan& file : HeroFiles()) {
    if (!file.partner.empty())
      strides.push_back({file.name, file.partner, file.step_x, file.step_y});
  }
  return strides;
}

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
  AddStartle(out, "dane/kuchas24.ani", "in the back room, cheese crumbs flying", Fright::Nothing,
             true);
  AddStartle(out, "dane/kuchas25.ani", "in the back room, cheese crumbs flying", Fright::Broom,
             true);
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
