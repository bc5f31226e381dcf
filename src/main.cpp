// piekarnia: the game on our emulated PC, in a window or headless.
#include <cstdio>
#include <memory>
#include <new>

#include "game/settings.h"
#include "platform/host/headless_host.h"
#include "platform/host/host_error.h"
#include "platform/host/sdl_window_loader.h"
#include "platform/options.h"
#include "platform/run.h"
#include "platform/run_dirs.h"
#include "platform/stop.h"
#include "platform/stop_signals.h"
#include "platform/window_icon.h"
#include "shell/program.h"

namespace {

int Run(int argc, char** argv) {
  platform::Options options;
  try {
    options = platform::ParseOptions(argc, argv);
  } catch (const platform::UsageError& e) {
    platform::PrintErrorLine(e.what());
    std::fputs("Try 'piekarnia --help'.\n", stderr);
    return 2;
  }
  if (options.show_help) {
    std::fputs(platform::HelpText().c_str(), stdout);
    return 0;
  }
  if (options.show_version) {
    std::puts("piekarnia 1.0");
    return 0;
  }

  // Where the data, the settings and the screenshots are: --dir, the install's
  // share directory and the player's home, or the build tree.
  platform::RunDirs dirs;
  try {
    dirs = platform::SettleRunDirs(options, game::kDataDirectory, game::kSettingsFile);
    if (!dirs.settings_problem.empty()) {
      platform::PrintErrorLine(dirs.settings_problem + " (the settings will not be kept)");
    }
  } catch (const platform::FatalError& e) {
    platform::PrintErrorLine(e.what());
    return 1;
  }

  std::unique_ptr<host::Host> host;
  try {
    host::HostSettings settings = platform::HostSettingsOf(options);
    if (!options.headless && dirs.icon) settings.icon = platform::ReadWindowIcon(*dirs.icon);
    host = options.headless ? host::MakeHeadlessHost(settings) : host::LoadWindowHost(settings);
  } catch (const host::HostError& e) {
    platform::PrintErrorLine(e.what());
    return 1;
  }

  return platform::RunMachine(options, *host, game::kDataDirectory,
                              [](platform::Machine& machine) { game::RunProgram(machine); });
}

}  // namespace

int main(int argc, char** argv) {
  // First of all: from here on a signal ends the run the orderly way.
  platform::CatchStopSignals();
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    platform::PrintErrorLine("out of memory");
    return 1;
  }
}
