#include "platform/host/view_rect.h"

#include <algorithm>

namespace host {
namespace {

ViewRect Centred(int out_w, int out_h, int w, int h) {
  return {(out_w - w) / 2, (out_h - h) / 2, w, h};
}

// The largest 4:3 box that fits.
ViewRect LargestBox(int out_w, int out_h) {
  if (out_w * 3 <= out_h * 4) return Centred(out_w, out_h, out_w, out_w * 3 / 4);
  return Centred(out_w, out_h, out_h * 4 / 3, out_h);
}

}  // namespace

ViewRect FitView(int out_w, int out_h, int frame_w, Scaling scaling) {
  if (out_w <= 0 || out_h <= 0 || frame_w <= 0) return {};
  const ViewRect largest = LargestBox(out_w, out_h);
  if (scaling == Scaling::kSharp || scaling == Scaling::kSmooth) return largest;
  const int box_w = frame_w;
  const int box_h = frame_w * 3 / 4;
  const int n = std::min(out_w / box_w, out_h / box_h);
  if (n < 1) return largest;
  if (scaling == Scaling::kAuto && box_h * n * 100 < largest.h * kAutoIntegerPercent) {
    return largest;
  }
  return Centred(out_w, out_h, box_w * n, box_h * n);
}

int SharpFactor(int source, int output) {
  if (source <= 0 || output <= source) return 1;
  const int reach = (output + source - 1) / source;
  // A picture pixel is f enlarged pixels, of which the linear step blends the
  // outer half of each edge one: f - 1 unblended ones, (f - 1) * output / (f *
  // source) output pixels wide, at least one when f * (output - source) >= output.
  const int apart = (output + (output - source) - 1) / (output - source);
  return std::max(reach, std::min(apart, kMaxSharpFactor));
}

Prescale PrescaleFor(const ViewRect& box, int frame_w, int frame_h) {
  if (box.w <= 0 || box.h <= 0 || frame_w <= 0 || frame_h <= 0) return {};
  if (box.w % frame_w == 0 && box.h % frame_h == 0) return {1, 1, true};
  return {SharpFactor(frame_w, box.w), SharpFactor(frame_h, box.h), false};
}

}  // namespace host
