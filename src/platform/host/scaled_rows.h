// Drawing the indexed picture straight into a 32-bit window surface, scaled into
// its box, a band of rows at a time: the window host's way to show a picture where
// OpenGL would rasterise on the CPU, so that a picture in which only a few rows
// changed (a pulsing menu item) costs only those rows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/host/frame_out.h"
#include "platform/host/host_settings.h"

namespace host {

// For each output pixel along one axis, the two source pixels it is made of and
// the second one's weight (0..256). Scaling::kSmooth: one linear scaling, as the
// renderer's linear texture filter. Every other mode: nearest neighbour where the
// output is a whole multiple of the source; otherwise the source is first enlarged
// by SharpFactor (view_rect.h) and then shrunk linearly, as the renderer does with
// its prescaled texture: sharp pixels of equal size, at most one blended pixel
// between two.
struct AxisMap {
  std::vector<int> first, second;
  std::vector<uint16_t> weight;
  bool exact = true;  // every weight is 0
};
AxisMap MapAxis(int source, int output, Scaling scaling);

// Source rows first..last (inclusive); empty when last < first.
struct RowSpan {
  int first = 0, last = -1;
  bool empty() const { return last < first; }
};

// The colours a row uses, one bit each.
using ColourSet = std::array<uint64_t, 4>;
ColourSet RowColours(const uint8_t* row, int width);

// The rows of frame that look different from the picture shown: shown_pixels is
// width x height without padding, shown_dac its 768 DAC bytes, shown_rows the
// colours of each of its rows. A row differs when a pixel changed or one of its
// colours has new DAC levels.
RowSpan ChangedRows(const Frame& frame, const uint8_t* shown_pixels, const uint8_t* shown_dac,
                    const std::vector<ColourSet>& shown_rows);

// The output rows (of ys) that show any of the source rows in span.
RowSpan OutputRows(const AxisMap& ys, RowSpan span);

// Draws output rows rows.first..rows.last of the picture (pixels width x height,
// no padding) scaled by xs and ys; out points at the box's top-left.
void DrawScaledRows(const uint8_t* pixels, int width, const std::array<uint32_t, 256>& colours,
                    const AxisMap& xs, const AxisMap& ys, RowSpan rows, uint8_t* out,
                    int out_pitch);

}  // namespace host
