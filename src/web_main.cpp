// piekarnia in a browser page: the same program as main.cpp on the web host. The
// page (browser/page.js) passes the command line: the data under --dir, and for a
// replay --headless --script --seed --trace, which the web host runs in virtual
// time; it learns the exit status from Module.page.done.
#include <emscripten.h>

#include <memory>

#include "platform/host/host_error.h"
#include "platform/host/web_host.h"
#include "platform/options.h"
#include "platform/run.h"
#include "platform/stop.h"
#include "shell/program.h"

// clang-format off
EM_JS(void, piekarnia_page_done, (int status), {
  if (Module.page) Module.page.done(status);
});
// clang-format on

namespace {

int Run(int argc, char** argv) {
  platform::Options options;
  try {
    options = platform::ParseOptions(argc, argv);
    if (!options.shots.empty()) {
      throw platform::UsageError("--shot: the page saves its canvas instead");
    }
    if (options.wav) throw platform::UsageError("--wav: not in the web build");
  } catch (const platform::UsageError& e) {
    platform::PrintErrorLine(e.what());
    return 2;
  }

  std::unique_ptr<host::Host> host;
  try {
    host = host::MakeWebHost(platform::HostSettingsOf(options), options.headless);
  } catch (const host::HostError& e) {
    platform::PrintErrorLine(e.what());
    return 1;
  }
  return platform::RunMachine(options, *host, game::kDataDirectory,
                              [](platform::Machine& machine) { game::RunProgram(machine); });
}

}  // namespace

int main(int argc, char** argv) {
  const int status = Run(argc, argv);
  piekarnia_page_done(status);
  return status;
}
