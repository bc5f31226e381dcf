// Runs a program on the machine and turns the way it ended into the exit status:
// the trace's "end" event, the fatal error report (stderr and the host's message
// box), status 0 / 1 / 2 / 3.
#pragma once

#include <functional>

namespace host {
class Host;
}

namespace platform {

class Machine;

int RunToEnd(Machine& machine, host::Host& host, const std::function<void()>& program);

}  // namespace platform
