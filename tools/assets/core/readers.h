// Decoders for the generator's own formats, used by the checker and the contact sheet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/assets.h"

namespace assets {

// A PCX picture as the game draws it (8 bpp, one plane, RLE, runs cut at the end of a
// row). On failure returns nothing and says why in *error.
std::optional<Image> DecodePcx(const std::vector<uint8_t>& bytes, std::string* error);

// The data part of a memory-image file (after the 7-byte header).
std::optional<std::vector<uint8_t>> MemoryImageData(const std::vector<uint8_t>& bytes,
                                                    std::string* error);

// The image block at a byte offset of some data, or nothing if it does not fit.
std::optional<Image> ImageBlockAt(const std::vector<uint8_t>& data, uint32_t offset);

}  // namespace assets
