// The window's starting size: how many times 640x480 it opens at.
#pragma once

namespace host {

struct WindowScale {
  int scale = 1;
  bool reduced = false;  // the asked size did not fit the desktop
  bool operator==(const WindowScale&) const = default;
};

// asked: 1 to kMaxWindowScale, or 0 for the default (twice where the desktop holds
// it, else once); a size that does not fit becomes the largest multiple that does,
// at least 1. usable_w x usable_h is the desktop's usable area, 0 x 0 when unknown
// (then the asked size, or once).
WindowScale WindowScaleFor(int asked, int usable_w, int usable_h);

}  // namespace host
