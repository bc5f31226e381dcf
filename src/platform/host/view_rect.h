// Where the picture goes in the window: a 4:3 box, sharp where it can be.
#pragma once

namespace host {

struct ViewRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const ViewRect&) const = default;
};

// The 4:3 box for a picture of frame_w pixels across in an output of out_w x out_h:
// the largest whole multiple of frame_w x (frame_w * 3 / 4) that fits, centred with
// black borders; when not even one fits, the largest 4:3 box that does. 640x480 is
// 4:3 already; 320x200 is shown 320x240-shaped, as a 4:3 monitor showed it.
ViewRect FitView(int out_w, int out_h, int frame_w);

// The whole factors by which the picture is first enlarged (nearest neighbour): at
// least the box's size, so that the final step to the box only shrinks a little
// and every picture pixel keeps sharp edges. {1, 1} when the box is an exact
// multiple of the picture and no second step is needed.
struct Prescale {
  int sx = 1, sy = 1;
  bool exact = true;  // the box is frame_w * sx by frame_h * sy
  bool operator==(const Prescale&) const = default;
};
Prescale PrescaleFor(const ViewRect& box, int frame_w, int frame_h);

}  // namespace host
