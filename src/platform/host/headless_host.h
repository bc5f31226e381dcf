// The headless host: no window, no audio device, virtual time that jumps to the next
// tick whenever the game idles; audio rendered on that clock (written by --wav).
#pragma once

#include <memory>

#include "platform/host/host.h"
#include "platform/options.h"

namespace host {

std::unique_ptr<Host> MakeHeadlessHost(const platform::Options& options);

}  // namespace host
