#include "platform/host/window_scale.h"

#include <algorithm>

namespace host {

WindowScale WindowScaleFor(int asked, int usable_w, int usable_h) {
  constexpr int kWidth = 640, kHeight = 480;
  const bool known = usable_w > 0 && usable_h > 0;
  if (!known) return {std::max(asked, 1), false};
  const int fits = std::max(1, std::min(usable_w / kWidth, usable_h / kHeight));
  if (asked <= 0) return {std::min(fits, 2), false};
  const int scale = std::min(asked, fits);
  return {scale, scale < asked};
}

}  // namespace host
