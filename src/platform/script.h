// The input script of a replay: host input events at given ticks (see
// docs/replays.md). One event per line:
//   TICK press KEY | TICK down KEY | TICK up KEY | TICK mouse DX DY |
//   TICK button left|right|middle down|up
// with `#` comments and blank lines; ticks count from program start and never
// decrease.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/host/input_source.h"

namespace platform {

// The last tick a script or the command line may name: a week of play (the timer
// counts 0x1800B0 ticks a day), far beyond any replay, far below any overflow.
inline constexpr uint64_t kMaxTick = 7 * 0x1800B0ull;

struct ScriptEvent {
  uint64_t tick = 0;
  host::InputEvent event;
};

struct Script {
  // In tick order; a press is a KeyDown followed by a KeyUp at the same tick.
  std::vector<ScriptEvent> events;
  // The tick of the last line's event (0 for an empty script).
  uint64_t last_tick() const { return events.empty() ? 0 : events.back().tick; }
};

// Throws UsageError "NAME, line N: expected ..., found '...'" for a bad line.
Script ParseScript(std::string_view text, std::string_view name);
// Reads and parses the file; UsageError when it cannot be read.
Script LoadScript(const std::filesystem::path& path);

}  // namespace platform
