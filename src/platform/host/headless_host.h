// The headless host: no window, no audio device, virtual time that jumps to the next
// tick whenever the game idles; audio rendered on that clock (written by --wav).
#pragma once

#include <memory>

#include "platform/host/host.h"
#include "platform/host/host_settings.h"

namespace host {

// Throws HostError when the WAV file cannot be created.
std::unique_ptr<Host> MakeHeadlessHost(const HostSettings& settings);

}  // namespace host
