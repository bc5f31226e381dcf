#include "platform/host/scaled_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/host/view_rect.h"

namespace host {
namespace {

uint32_t Blend(uint32_t a, uint32_t b, uint32_t w) {
  if (w == 0 || a == b) return a;
  const uint32_t v = 256 - w;
  const uint32_t rb = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const uint32_t g = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
  return (a & 0xFF000000u) | rb | g;
}

// One output row from one source row.
void ScaleRow(const uint8_t* in, const std::array<uint32_t, 256>& colours, const AxisMap& xs,
              uint32_t* out) {
  const size_t n = xs.first.size();
  if (xs.exact) {
    for (size_t x = 0; x < n; ++x) out[x] = colours[in[xs.first[x]]];
    return;
  }
  for (size_t x = 0; x < n; ++x) {
    out[x] = Blend(colours[in[xs.first[x]]], colours[in[xs.second[x]]], xs.weight[x]);
  }
}

}  // namespace

AxisMap MapAxis(int source, int output, Scaling scaling) {
  AxisMap map;
  if (source <= 0 || output <= 0) return map;
  map.first.resize(output);
  map.second.resize(output);
  map.weight.assign(output, 0);
  const bool smooth = scaling == Scaling::kSmooth;
  if (!smooth && output % source == 0) {
    const int factor = output / source;
    for (int i = 0; i < output; ++i) map.first[i] = map.second[i] = i / factor;
    return map;
  }
  // Smooth: straight from the source, linearly; sharp: from its whole-factor
  // enlargement.
  const int factor = smooth ? 1 : SharpFactor(source, output);
  const int enlarged = source * factor;
  const double step = static_cast<double>(enlarged) / output;
  for (int i = 0; i < output; ++i) {
    const double p = std::clamp((i + 0.5) * step - 0.5, 0.0, enlarged - 1.0);
    const int p0 = static_cast<int>(p);
    const int p1 = std::min(p0 + 1, enlarged - 1);
    map.first[i] = p0 / factor;
    map.second[i] = p1 / factor;
    if (map.first[i] != map.second[i]) {
      map.weight[i] = static_cast<uint16_t>(std::lround((p - p0) * 256));
      if (map.weight[i] != 0) map.exact = false;
    }
  }
  return map;
}

ColourSet RowColours(const uint8_t* row, int width) {
  ColourSet set{};
  for (int x = 0; x < width; ++x) set[row[x] >> 6] |= uint64_t{1} << (row[x] & 63);
  return set;
}

RowSpan ChangedRows(const Frame& frame, const uint8_t* shown_pixels, const uint8_t* shown_dac,
                    const std::vector<ColourSet>& shown_rows) {
  ColourSet recoloured{};
  for (int c = 0; c < 256; ++c) {
    if (std::memcmp(frame.dac + 3 * c, shown_dac + 3 * c, 3) != 0) {
      recoloured[c >> 6] |= uint64_t{1} << (c & 63);
    }
  }
  const auto differs = [&](int y) {
    const ColourSet& used = shown_rows[y];
    for (int i = 0; i < 4; ++i) {
      if ((used[i] & recoloured[i]) != 0) return true;
    }
    const uint8_t* row = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch;
    return std::memcmp(row, shown_pixels + static_cast<size_t>(y) * frame.width, frame.width) != 0;
  };
  RowSpan span;
  int y = 0;
  while (y < frame.height && !differs(y)) ++y;
  if (y == frame.height) return span;
  span.first = y;
  y = frame.height - 1;
  while (!differs(y)) --y;
  span.last = y;
  return span;
}

RowSpan OutputRows(const AxisMap& ys, RowSpan span) {
  RowSpan rows;
  if (span.empty()) return rows;
  const int n = static_cast<int>(ys.first.size());
  const auto shows = [&](int y) {
    const auto in = [&](int s) { return s >= span.first && s <= span.last; };
    return in(ys.first[y]) || (ys.weight[y] != 0 && in(ys.second[y]));
  };
  int y = 0;
  while (y < n && !shows(y)) ++y;
  if (y == n) return rows;
  rows.first = y;
  y = n - 1;
  while (!shows(y)) --y;
  rows.last = y;
  return rows;
}

void DrawScaledRows(const uint8_t* pixels, int width, const std::array<uint32_t, 256>& colours,
                    const AxisMap& xs, const AxisMap& ys, RowSpan rows, uint8_t* out,
                    int out_pitch) {
  const size_t row_bytes = xs.first.size() * sizeof(uint32_t);
  std::vector<uint32_t> second;
  for (int y = rows.first; y <= rows.last; ++y) {
    auto* o = reinterpret_cast<uint32_t*>(out + static_cast<std::ptrdiff_t>(y) * out_pitch);
    const int s0 = ys.first[y];
    const int s1 = ys.second[y];
    const uint16_t w = ys.weight[y];
    // The row above came from the same source row: copying it is cheaper.
    if (w == 0 && y > rows.first && ys.weight[y - 1] == 0 && ys.first[y - 1] == s0) {
      std::memcpy(o, out + static_cast<std::ptrdiff_t>(y - 1) * out_pitch, row_bytes);
      continue;
    }
    ScaleRow(pixels + static_cast<size_t>(s0) * width, colours, xs, o);
    if (w == 0) continue;
    second.resize(xs.first.size());
    ScaleRow(pixels + static_cast<size_t>(s1) * width, colours, xs, second.data());
    for (size_t x = 0; x < second.size(); ++x) o[x] = Blend(o[x], second[x], w);
  }
}

}  // namespace host
