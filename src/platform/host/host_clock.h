// The host's clock, counted in ticks of the PC's timer.
#pragma once

#include <cstdint>

namespace host {

// One tick of the PC timer (PIT channel 0 at its default divisor), 65536 / 1193180
// s, about 18.2 a second: the unit the emulated PC's clock counts in.
inline constexpr double kSecondsPerTick = 65536.0 / 1193180.0;

class HostClock {
 public:
  virtual ~HostClock() = default;
  // Ticks since program start. The window host derives them from the real clock,
  // the headless host keeps a virtual count.
  virtual uint64_t Ticks() = 0;
  // Seconds since program start on the same clock, finer than a tick; the sound
  // card plays up to this time.
  virtual double Seconds() = 0;
  // The game is idle until the next tick: the window host sleeps until the next
  // tick boundary or input event (waking in time to keep the audio fed); the
  // headless host moves its clock to the next tick.
  virtual void IdleUntilNextTick() = 0;
  // A clock whose ticks move only in IdleUntilNextTick (virtual time) may show its
  // count here, for the machine to read at every poll without a call; a clock that
  // moves by itself gives null.
  virtual const uint64_t* TickCounter() const { return nullptr; }
};

}  // namespace host
