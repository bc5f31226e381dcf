// Turns a shown frame into 32-bit pixels for a host's texture or a screenshot.
#pragma once

#include <cstdint>

#include "platform/host/frame_out.h"

namespace kit {

// Writes frame.width * frame.height pixels, row after row without padding, as
// 0xFFRRGGBB; each 6-bit DAC level v becomes (v << 2) | (v >> 4).
void FrameToRgb(const host::Frame& frame, uint32_t* out);

}  // namespace kit
