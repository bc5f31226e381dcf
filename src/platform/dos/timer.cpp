#include "platform/dos/timer.h"

namespace dos {

float TimerSeconds(uint32_t ticks_since_midnight) {
  return static_cast<float>(static_cast<double>(ticks_since_midnight % kTicksPerDay) *
                            kSecondsPerTick);
}

}  // namespace dos
