#include "platform/host/frame_pixels.h"

#include <cstring>

namespace host {

std::array<uint32_t, 256> ColoursFromDac(const uint8_t* dac) {
  std::array<uint32_t, 256> colours{};
  for (int i = 0; i < 256; ++i) {
    const uint32_t r = ExpandDacLevel(dac[i * 3]);
    const uint32_t g = ExpandDacLevel(dac[i * 3 + 1]);
    const uint32_t b = ExpandDacLevel(dac[i * 3 + 2]);
    colours[i] = 0xFF000000u | r << 16 | g << 8 | b;
  }
  return colours;
}

void ConvertFrame(const Frame& frame, uint32_t* out, int out_pitch) {
  ConvertRows(frame, 0, frame.height - 1, out, out_pitch);
}

void ConvertRows(const Frame& frame, int first, int last, uint32_t* out, int out_pitch) {
  const auto colours = ColoursFromDac(frame.dac);
  auto* out_row = reinterpret_cast<uint8_t*>(out);
  for (int y = first; y <= last; ++y) {
    const uint8_t* in = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch;
    auto* o =
        reinterpret_cast<uint32_t*>(out_row + static_cast<std::ptrdiff_t>(y - first) * out_pitch);
    for (int x = 0; x < frame.width; ++x) o[x] = colours[in[x]];
  }
}

}  // namespace host
