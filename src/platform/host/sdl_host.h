// The SDL2 window host: the window, its input, the audio device, and the clock
// that sleeps while the game is idle.
#pragma once

#include <memory>

#include "platform/host/host.h"
#include "platform/host/host_settings.h"

namespace host {

// Throws HostError with a clear message when no display can be opened.
std::unique_ptr<Host> MakeSdlHost(const HostSettings& settings);

}  // namespace host
