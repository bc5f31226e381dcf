// The emulated PC of one run: DOS services, hardware, graphics kit, on a host. The
// game reaches the platform only through this object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/options.h"

namespace dos {
class Files;
class Memory;
}  // namespace dos
namespace hw {
class PortBus;
}
namespace kit {
class Kit;
}
namespace host {
class Host;
}

namespace platform {

class Trace;

class Machine {
 public:
  Machine(const Options& options, host::Host& host);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // --- DOS services. Each timer or keyboard read is one poll: the machine does its
  // housekeeping there (input, sound, presenting, script, idling).
  // Seconds since midnight, in whole ticks.
  float Timer();
  // "" (no key), one character, or NUL and the scan code of an extended key.
  std::string PollKey();
  // Waits for a new key press and leaves that key queued; keys already queued do
  // not end the wait and stay queued.
  void WaitForKey();
  // The environment the game sees (BLASTER).
  std::string GetEnv(std::string_view name) const;
  // A message the program prints: on stderr and in the trace.
  void Print(std::string_view message);

  dos::Files& files();
  dos::Memory& memory();
  hw::PortBus& ports();
  // (Inline: the game's passes read the mouse through it hundreds of times a tick.)
  kit::Kit& kit() { return *kit_; }
  Trace& trace();

  const Options& options() const;
  // The seed of the game's random source for this run.
  uint64_t seed() const;
  // Ticks since program start.
  uint64_t ticks() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  kit::Kit* kit_;  // impl_'s
};

}  // namespace platform
