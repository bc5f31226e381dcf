// The run-length PCX pictures the game shows: ZSoft version 5, encoding 1, one plane
// of 8-bit indices. The file is untrusted: every size in it is checked.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/kit/video.h"

namespace kit {

struct PcxHeader {
  int width = 0;           // xmax - xmin + 1
  int height = 0;          // ymax - ymin + 1
  int bytes_per_line = 0;  // decoded bytes per row; the first width are drawn
};

inline constexpr size_t kPcxHeaderBytes = 128;

// The header, or nullopt when the file is refused: shorter than the header, marker
// not 0Ah, version not 5, encoding not 1, xmax < xmin, ymax < ymin, or fewer bytes
// per line than the picture is wide.
std::optional<PcxHeader> ReadPcxHeader(std::span<const uint8_t> file);

// Decodes the picture onto the draw page with its top-left at (x, y), clipped.
// Runs are cut at the end of a row; a body that ends early leaves the rows it does
// not hold complete undrawn. Returns false (nothing drawn) when refused.
bool DrawPcx(Video& video, std::span<const uint8_t> file, int x, int y);

}  // namespace kit
