// Image blocks in emulated memory: a 16-bit width - 1, a 16-bit height - 1, then the
// rows of one-byte colours from the top. A block is read only up to its ImageRef's
// limit, and a result is written only up to the target's limit.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/kit/kit.h"
#include "platform/kit/video.h"

namespace dos {
class Memory;
}

namespace kit {

inline constexpr size_t kBlockHeaderBytes = 4;
// The largest rotated copy, in pixel bytes (with the header, 32767 bytes).
inline constexpr int64_t kMaxRotatedPixels = 32763;

struct BlockView {
  int width = 0;
  int height = 0;
  std::span<const uint8_t> pixels;  // may hold fewer than width * height bytes
};

// The block at ref; nullopt when not even its header lies within the limit.
std::optional<BlockView> ViewBlock(const dos::Memory& memory, ImageRef ref);

// Draws the block from its top-left (x, y), clipped; pixels of the colour
// `transparent` are skipped (a negative value skips none).
void PutBlock(Video& video, const dos::Memory& memory, ImageRef image, int x, int y,
              int transparent);

// Nearest-neighbour copy scaled to width x height. A size <= 0, a missing source or
// a result larger than the target's room gives the header 0, 0 (a 1 x 1 block whose
// pixel is whatever byte lies there already).
void ResizeBlock(dos::Memory& memory, int width, int height, ImageRef source, ImageRef target,
                 std::vector<uint8_t>& scratch);

// Copy rotated by `degrees` clockwise on the screen (y grows downwards), sized to
// enclose the rotated picture, the uncovered rest in `fill`. The header 0, 0 when
// the result has over kMaxRotatedPixels pixels or does not fit the target.
void RotateBlock(dos::Memory& memory, int degrees, int fill, ImageRef source, ImageRef target,
                 std::vector<uint8_t>& scratch);

// Width and height of the box enclosing a w x h picture rotated by `degrees`.
void RotatedSize(int w, int h, int degrees, int& out_w, int& out_h);

}  // namespace kit
