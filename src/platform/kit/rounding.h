// Coordinates and sizes go to the kit as 16-bit integers, rounded to the nearest
// integer with halves to the even neighbour (as the original's float-to-integer
// conversion did).
#pragma once

#include <cmath>
#include <cstdint>

namespace kit {

inline int RoundToKit(double v) {
  // The default floating-point environment rounds to nearest, ties to even.
  double r = std::nearbyint(v);
  if (r > 32767.0) return 32767;
  if (r < -32768.0) return -32768;
  return static_cast<int>(r);
}

}  // namespace kit
