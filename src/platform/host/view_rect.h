// Where the picture goes in the window: a 4:3 box, as the scaling mode says.
#pragma once

#include "platform/host/host_settings.h"

namespace host {

struct ViewRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const ViewRect&) const = default;
};

// The share of the largest 4:3 box's height that the integer box must fill for
// Scaling::kAuto to take it, in per cent.
inline constexpr int kAutoIntegerPercent = 85;

// The 4:3 box for a picture of frame_w pixels across in an output of out_w x out_h,
// centred with black borders. 640x480 is 4:3 already; 320x200 is shown
// 320x240-shaped, as a 4:3 monitor showed it. Integer: the largest whole multiple
// of frame_w x (frame_w * 3 / 4) that fits, or the largest 4:3 box when not even
// one does; sharp and smooth: the largest 4:3 box; auto: see Scaling.
ViewRect FitView(int out_w, int out_h, int frame_w, Scaling scaling);

// The whole factor by which one axis of the picture is first enlarged (nearest
// neighbour) for the sharp look, before one linear step to the output's size: at
// least the output's size, so that the step only shrinks, and large enough (up to
// kMaxSharpFactor) that every picture pixel keeps an unblended output pixel, with
// at most one blended pixel between two. 1 when the output is not larger.
inline constexpr int kMaxSharpFactor = 8;
int SharpFactor(int source, int output);

// The whole factors by which the picture is first enlarged (SharpFactor across and
// down), so that every picture pixel keeps sharp edges. {1, 1} when the box is an
// exact multiple of the picture and no second step is needed.
struct Prescale {
  int sx = 1, sy = 1;
  bool exact = true;  // the box is frame_w * sx by frame_h * sy
  bool operator==(const Prescale&) const = default;
};
Prescale PrescaleFor(const ViewRect& box, int frame_w, int frame_h);

}  // namespace host
