// A headless machine over the scratch directory, for the fuzz targets that run the
// game's code on a whole machine.
#pragma once

#include <memory>

#include "platform/host/headless_host.h"
#include "platform/machine.h"
#include "platform/options.h"
#include "scratch.h"

namespace fuzz {

// A headless machine over the scratch directory, as the game gets it in a replay.
struct HeadlessMachine {
  // polls_per_tick 1: every poll without news moves virtual time a tick on.
  explicit HeadlessMachine(bool sound = true) {
    options.headless = true;
    options.dir = ScratchDir();
    options.no_sound = !sound;
    options.polls_per_tick = 1;
    host = host::MakeHeadlessHost(platform::HostSettingsOf(options));
    machine = std::make_unique<platform::Machine>(options, *host);
  }
  platform::Options options;
  std::unique_ptr<host::Host> host;
  std::unique_ptr<platform::Machine> machine;
};

}  // namespace fuzz
