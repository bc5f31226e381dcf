#include "platform/run.h"

#include <cstdio>

#include "platform/host/host.h"
#include "platform/machine.h"
#include "platform/stop.h"
#include "platform/trace.h"

namespace platform {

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
    status = 1;
    std::fprintf(stderr, "piekarnia: %s\n", e.what());
    host.ShowFatal(e.what());
    trace.Emit("end", {{"why", "fatal"}, {"status", 1}, {"error", e.what()}});
  } catch (const UsageError& e) {
    status = 2;
    std::fprintf(stderr, "piekarnia: %s\n", e.what());
    trace.Emit("end", {{"why", "usage"}, {"status", 2}, {"error", e.what()}});
  }
  trace.Flush();
  return status;
}

}  // namespace platform
