// piekarnia: the game on our emulated PC, in a window or headless.
#include <cstdio>
#include <memory>
#include <new>

#include "platform/host/headless_host.h"
#include "platform/host/host_error.h"
#include "platform/host/sdl_host.h"
#include "platform/machine.h"
#include "platform/options.h"
#include "platform/run.h"
#include "platform/stop.h"
#include "platform/stop_signals.h"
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

  std::unique_ptr<host::Host> host;
  try {
    const host::HostSettings settings = platform::HostSettingsOf(options);
    host = options.headless ? host::MakeHeadlessHost(settings) : host::MakeSdlHost(settings);
  } catch (const host::HostError& e) {
    platform::PrintErrorLine(e.what());
    return 1;
  }

  std::unique_ptr<platform::Machine> machine;
  try {
    machine = std::make_unique<platform::Machine>(options, *host);
  } catch (const platform::UsageError& e) {
    platform::PrintErrorLine(e.what());
    return 2;
  } catch (const platform::FatalError& e) {
    platform::PrintErrorLine(e.what());
    platform::ShowFatalBox(*host, e.what(), 1);
    return 1;
  }
  return platform::RunToEnd(*machine, *host, [&] {
    platform::RunWithDataHint(*machine, game::kDataDirectory, [&] { game::RunProgram(*machine); });
  });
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
