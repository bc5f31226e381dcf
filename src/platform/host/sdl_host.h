// The SDL2 window host: window, renderer, audio device, keyboard and mouse.
#pragma once

#include <memory>

#include "platform/host/host.h"
#include "platform/options.h"

namespace host {

// Throws platform::FatalError with a clear message when no display can be opened.
std::unique_ptr<Host> MakeSdlHost(const platform::Options& options);

}  // namespace host
