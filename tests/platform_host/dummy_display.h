// The window host on SDL's offscreen ("dummy") display and sound driver: needs no
// screen and no sound device, so its tests run under CI too. The tests look at the
// host's window from outside, as a user would.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/host/host_error.h"
#include "platform/host/sdl_host.h"

namespace host {

class DummyDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // The window host, or null with the test failed.
  static std::unique_ptr<Host> Open(const HostSettings& settings = {}) {
    try {
      return MakeSdlHost(settings);
    } catch (const HostError& e) {
      ADD_FAILURE() << e.what();
      return nullptr;
    }
  }

  static SDL_Window* TheWindow() {
    for (Uint32 id = 1; id < 1000; ++id) {
      if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    }
    return nullptr;
  }
};

}  // namespace host
