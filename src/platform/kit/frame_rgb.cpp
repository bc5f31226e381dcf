#include "platform/kit/frame_rgb.h"

#include <array>
#include <cstddef>

namespace kit {

void FrameToRgb(const host::Frame& frame, uint32_t* out) {
  std::array<uint32_t, 256> colours;
  for (int c = 0; c < 256; ++c) {
    uint32_t argb = 0xFF000000u;
    for (int i = 0; i < 3; ++i) {
      const uint32_t v = frame.dac[3 * c + i] & 63u;
      argb |= ((v << 2) | (v >> 4)) << (16 - 8 * i);
    }
    colours[c] = argb;
  }
  for (int y = 0; y < frame.height; ++y) {
    const uint8_t* row = frame.pixels + static_cast<ptrdiff_t>(y) * frame.pitch;
    for (int x = 0; x < frame.width; ++x) *out++ = colours[row[x]];
  }
}

}  // namespace kit
