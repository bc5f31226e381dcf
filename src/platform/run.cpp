#include "platform/run.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/dos/files.h"
#include "platform/host/host.h"
#include "platform/host/host_error.h"
#include "platform/machine.h"
#include "platform/options.h"
#include "platform/run_dirs.h"
#include "platform/stop.h"
#include "platform/trace.h"

namespace platform {
namespace {

int Fatal(Trace& trace, host::Host& host, const std::exception& e) {
  std::fprintf(stderr, "piekarnia: %s\n", e.what());
  host.messages().ShowFatal(e.what());
  trace.Emit("end", {{"why", "fatal"}, {"status", 1}, {"error", e.what()}});
  return 1;
}

}  // namespace

int RunToEnd(Machine& machine, host::Host& host, const std::function<void()>& program) {
  Trace& trace = machine.trace();
  int status = 0;
  try {
    program();
    trace.Emit("end", {{"why", "program returned"}, {"status", 0}});
  } catch (const Stop& stop) {
    status = stop.status;
    trace.Emit("end", {{"why", stop.why}, {"status", status}});
  } catch (const FatalError& e) {
    status = Fatal(trace, host, e);
  } catch (const host::HostError& e) {
    status = Fatal(trace, host, e);
  } catch (const UsageError& e) {
    status = 2;
    std::fprintf(stderr, "piekarnia: %s\n", e.what());
    trace.Emit("end", {{"why", "usage"}, {"status", 2}, {"error", e.what()}});
  }
  trace.Flush();
  return status;
}

void RunWithDataHint(Machine& machine, std::string_view data_dir,
                     const std::function<void()>& program) {
  try {
    program();
  } catch (const FatalError& e) {
    if (HasDataDirectory(machine.files().run_dir(), data_dir)) throw;
    const std::string where = machine.files().run_dir().string();
    throw FatalError(std::string(e.what()) + " (no data directory \"" + std::string(data_dir) +
                     "\" in " + where +
                     ": generate the data with ./play or piekarnia-assets DIR,"
                     " or name the directory that holds it with --dir DIR)");
  }
}

int RunMachine(const Options& options, host::Host& host, std::string_view data_dir,
               const std::function<void(Machine&)>& program) {
  std::unique_ptr<Machine> machine;
  try {
    machine = std::make_unique<Machine>(options, host);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "piekarnia: %s\n", e.what());
    return 2;
  } catch (const FatalError& e) {
    std::fprintf(stderr, "piekarnia: %s\n", e.what());
    host.messages().ShowFatal(e.what());
    return 1;
  }
  return RunToEnd(*machine, host,
                  [&] { RunWithDataHint(*machine, data_dir, [&] { program(*machine); }); });
}

}  // namespace platform
