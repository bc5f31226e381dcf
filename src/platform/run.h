// Runs a program on the machine and turns the way it ended into the exit status:
// the trace's "end" event, the fatal error report (stderr and the host's message
// box), status 0 / 1 / 2 / 3.
#pragma once

#include <functional>
#include <string>

namespace host {
class Host;
}

namespace platform {

class Machine;

int RunToEnd(Machine& machine, host::Host& host, const std::function<void()>& program);

// Runs the game's program; a fatal error in a run directory that has no data
// directory "dane" (in any case) gets the hint how to make one, because that, not a
// damaged file, is then the reason.
void RunWithDataHint(Machine& machine, const std::function<void()>& program);

}  // namespace platform
