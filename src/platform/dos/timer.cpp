#include "platform/dos/timer.h"

namespace dos {

float TimerSeconds(uint32_t ticks_since_midnight) {
  return static_cast<float>(static_cast<double>(ticks_since_midnight % kTicksPerDay) *
                            kSecondsPerTick);
}

float SecondsElapsed(float now, float since) {
  float elapsed = now - since;
  if (elapsed < 0) elapsed += kSecondsPerDay;
  return elapsed;
}

}  // namespace dos
