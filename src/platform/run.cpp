#include "platform/run.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/dos/files.h"
#include "platform/host/host.h"
#include "platform/host/host_error.h"
#include "platform/machine.h"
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

std::string Lowercase(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return s;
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
    const std::string wanted = Lowercase(std::string(data_dir));
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(machine.files().run_dir(), ec)) {
      if (Lowercase(entry.path().filename().string()) == wanted && entry.is_directory(ec)) throw;
    }
    throw FatalError(std::string(e.what()) +
                     " (no data directory here: generate the data with ./play or "
                     "piekarnia-assets DIR)");
  }
}

}  // namespace platform
