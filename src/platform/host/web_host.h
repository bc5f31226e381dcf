// The web host: the game in a browser page (emscripten). A 2D canvas shows the
// picture, an AudioWorklet plays the card's sound, the keyboard, mouse and focus
// come from emscripten's html5 callbacks. With --headless it runs in virtual time
// as the headless host does (the input script only, no sound), still showing the
// picture, so that a page replays a script exactly as a native replay.
#pragma once

#include <memory>

#include "platform/host/host.h"
#include "platform/host/host_settings.h"

namespace host {

// virtual_time: the headless host's clock (a replay) instead of the real one.
std::unique_ptr<Host> MakeWebHost(const HostSettings& settings, bool virtual_time);

}  // namespace host
