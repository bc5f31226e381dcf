// Turns an indexed picture and its DAC into 32-bit pixels for the window.
#pragma once

#include <array>
#include <cstdint>

#include "platform/host/frame_out.h"

namespace host {

// A DAC level (0..63) as an 8-bit level: v * 255 / 63, so 63 is full white.
constexpr uint8_t ExpandDacLevel(uint8_t v) { return static_cast<uint8_t>((v & 0x3F) * 255 / 63); }

// The 256 colours of the DAC as 0xAARRGGBB with full alpha.
std::array<uint32_t, 256> ColoursFromDac(const uint8_t* dac);

// Writes frame.width x frame.height pixels to out, out_pitch bytes between rows.
void ConvertFrame(const Frame& frame, uint32_t* out, int out_pitch);
// Writes rows first..last of the frame; out is where row first goes.
void ConvertRows(const Frame& frame, int first, int last, uint32_t* out, int out_pitch);

}  // namespace host
