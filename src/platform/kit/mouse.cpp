#include "platform/kit/mouse.h"

#include <algorithm>
#include <cstdlib>

namespace kit {

int Mouse::Detect() {
  pending_dx_ = pending_dy_ = 0;
  remainder_x_ = remainder_y_ = 0;
  return present_ ? 2 : 0;
}

void Mouse::Enter(int width, int height) {
  if (!present_) return;
  width_ = width;
  height_ = height;
  tracking_ = true;
  x_ = width / 2;
  y_ = height / 2;
  pending_dx_ = pending_dy_ = 0;
  remainder_x_ = remainder_y_ = 0;
}

void Mouse::ModeSwitched(int width, int height) {
  tracking_ = false;
  width_ = width;
  height_ = height;
}

void Mouse::Motion(int dx, int dy) {
  // Saturating sums: a flood of motion in one tick cannot overflow.
  pending_dx_ = static_cast<int>(
      std::clamp<long long>(static_cast<long long>(pending_dx_) + dx, -1000000, 1000000));
  pending_dy_ = static_cast<int>(
      std::clamp<long long>(static_cast<long long>(pending_dy_) + dy, -1000000, 1000000));
}

void Mouse::Button(int button, bool down) {
  if (button < 0 || button > 2) return;
  if (down)
    buttons_ |= 1 << button;
  else
    buttons_ &= ~(1 << button);
}

int Mouse::Step(int mickeys, int& remainder) const {
  const int magnitude = std::abs(mickeys);
  const int counted =
      magnitude <= kFastThresholdMickeys ? magnitude : 2 * magnitude - kFastThresholdMickeys;
  remainder += mickeys < 0 ? -counted : counted;
  const int pixels = remainder / kMickeysPerPixel;  // towards zero: the rest is carried
  remainder -= pixels * kMickeysPerPixel;
  return pixels;
}

void Mouse::Tick() {
  const int dx = pending_dx_, dy = pending_dy_;
  pending_dx_ = pending_dy_ = 0;
  if (!present_ || !tracking_) return;
  x_ = std::clamp(x_ + Step(dx, remainder_x_), 0, width_ - 1);
  y_ = std::clamp(y_ + Step(dy, remainder_y_), 0, height_ - 1);
}

void Mouse::SetPos(int x, int y) {
  if (!present_) return;
  x_ = std::clamp(x, 0, width_ - 1);
  y_ = std::clamp(y, 0, height_ - 1);
}

}  // namespace kit
