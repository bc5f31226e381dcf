// Screenshots of the shown picture as PNG files (--shot), in the DAC's true colours.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/host/frame_out.h"

namespace platform {

// The 8-bit level of a 6-bit DAC level: 0 stays 0, 63 becomes 255.
inline uint8_t DacLevelTo8Bit(uint8_t level) {
  return static_cast<uint8_t>((level & 63u) * 255u / 63u);
}

// Writes the frame as an 8-bit RGB PNG. Throws FatalError naming the file when it
// cannot be written.
void WriteScreenshot(const host::Frame& frame, const std::filesystem::path& path);

}  // namespace platform
