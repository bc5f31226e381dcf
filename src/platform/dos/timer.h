// The PC system timer as DOS programs see it: ticks since midnight, 18.2 per second.
#pragma once

#include <cstdint>

#include "platform/host/host_clock.h"

namespace dos {

// One tick of the PIT channel 0 at its default divisor, 65536 / 1193180 s: the
// unit the host's clock counts in.
inline constexpr double kSecondsPerTick = host::kSecondsPerTick;
// The BIOS tick counter wraps to 0 at midnight after this many ticks.
inline constexpr uint32_t kTicksPerDay = 0x1800B0;
inline constexpr float kSecondsPerDay = 86400.0f;

// Seconds since midnight for a tick count, as a 32-bit float (what the game stores).
float TimerSeconds(uint32_t ticks_since_midnight);

// Seconds elapsed from a stored timer reading to now. The timer restarts at 0 at
// midnight, so a negative difference means the day rolled over and a day is added:
// steps, music and scenes go on across midnight.
// (Inline: the game's passes ask it hundreds of times a tick.)
inline float SecondsElapsed(float now, float since) {
  float elapsed = now - since;
  if (elapsed < 0) elapsed += kSecondsPerDay;
  return elapsed;
}

}  // namespace dos
