// How long a long run of tools/soak or tools/sweep goes: a count ("500") or a time
// ("90s", "30m", "2h").
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace reliability {

struct RunLength {
  uint64_t count = 0;  // used when seconds is not set
  std::optional<double> seconds;
  // Whether another item may start: n started so far, since `start`.
  bool MayStart(uint64_t n, std::chrono::steady_clock::time_point start) const {
    if (!seconds) return n < count;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
           *seconds;
  }
};

// nullopt when the text is neither.
inline std::optional<RunLength> ParseRunLength(const std::string& text) {
  if (text.empty()) return std::nullopt;
  size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (...) {
    return std::nullopt;
  }
  const std::string unit = text.substr(used);
  RunLength length;
  if (unit.empty() && value >= 0 && value == static_cast<double>(static_cast<uint64_t>(value))) {
    length.count = static_cast<uint64_t>(value);
    return length;
  }
  const double scale = unit == "s" ? 1 : unit == "m" ? 60 : unit == "h" ? 3600 : 0;
  if (scale == 0 || !(value > 0)) return std::nullopt;
  length.seconds = value * scale;
  return length;
}

}  // namespace reliability
