// Pictures leaving the emulated PC for the real screen.
#pragma once

#include <cstdint>

namespace host {

// One picture to show: indexed pixels and the 256-entry DAC of 6-bit levels.
struct Frame {
  const uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;                 // bytes from one row to the next
  const uint8_t* dac = nullptr;  // 768 bytes, red green blue per colour, 0..63
};

class FrameOut {
 public:
  virtual ~FrameOut() = default;
  // Whether a display refresh is due (the window shows at most one picture per
  // refresh; the headless host always says yes).
  virtual bool PresentDue() = 0;
  virtual void Present(const Frame& frame) = 0;
};

}  // namespace host
