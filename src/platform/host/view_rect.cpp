#include "platform/host/view_rect.h"

#include <algorithm>

namespace host {

ViewRect FitView(int out_w, int out_h, int frame_w) {
  if (out_w <= 0 || out_h <= 0 || frame_w <= 0) return {};
  const int box_w = frame_w;
  const int box_h = frame_w * 3 / 4;
  const int n = std::min(out_w / box_w, out_h / box_h);
  int w = 0, h = 0;
  if (n >= 1) {
    w = box_w * n;
    h = box_h * n;
  } else if (out_w * 3 <= out_h * 4) {  // the output is narrower than 4:3
    w = out_w;
    h = out_w * 3 / 4;
  } else {
    h = out_h;
    w = out_h * 4 / 3;
  }
  return {(out_w - w) / 2, (out_h - h) / 2, w, h};
}

Prescale PrescaleFor(const ViewRect& box, int frame_w, int frame_h) {
  if (box.w <= 0 || box.h <= 0 || frame_w <= 0 || frame_h <= 0) return {};
  const int sx = std::max(1, (box.w + frame_w - 1) / frame_w);
  const int sy = std::max(1, (box.h + frame_h - 1) / frame_h);
  if (frame_w * sx == box.w && frame_h * sy == box.h) return {1, 1, true};
  return {sx, sy, false};
}

}  // namespace host
