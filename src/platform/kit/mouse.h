// The mouse driver, fed by the host in mickeys and moved once per tick, so a replay
// of the same input gives the same positions.
#pragma once

#include <cstdint>

namespace kit {

class Mouse {
 public:
  static constexpr int kMickeysPerPixel = 4;
  // Within one tick, the motion of an axis beyond this many mickeys counts double.
  static constexpr int kFastThresholdMickeys = 20;

  void SetDriver(bool present) { present_ = present; }
  bool present() const { return present_; }
  // Between Enter and the next mode switch, with a driver.
  bool tracking() const { return present_ && tracking_; }

  // Resets the driver: motion not yet applied is dropped. 2 buttons, or 0 without a driver.
  int Detect();
  // Tracks over the whole width x height screen from its centre.
  void Enter(int width, int height);
  // A mode switch ends tracking: the position stays, the buttons still read.
  void ModeSwitched(int width, int height);

  void Motion(int dx, int dy);
  void Button(int button, bool down);
  // Applies the tick's motion.
  void Tick();

  void Read(int16_t& x, int16_t& y, int16_t& buttons) const {
    x = static_cast<int16_t>(x_);
    y = static_cast<int16_t>(y_);
    buttons = static_cast<int16_t>(present_ ? buttons_ : 0);
  }
  void SetPos(int x, int y);

 private:
  int Step(int mickeys, int& remainder) const;

  bool present_ = false;
  bool tracking_ = false;
  int width_ = 320, height_ = 200;
  int x_ = 0, y_ = 0;
  int buttons_ = 0;
  int pending_dx_ = 0, pending_dy_ = 0;
  int remainder_x_ = 0, remainder_y_ = 0;
};

}  // namespace kit
