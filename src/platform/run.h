// Runs a program on the machine and turns the way it ended into the exit status:
// the trace's "end" event, the fatal error report (stderr and the host's message
// box), status 0 / 1 / 2 / 3.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace host {
class Host;
}

namespace platform {

class Machine;
struct Options;

// Also finishes the host's output and the trace: a file of them that could not be
// written is reported in one line naming it and makes the status 1.
int RunToEnd(Machine& machine, host::Host& host, const std::function<void()>& program);

// Prints "piekarnia: MESSAGE" on stderr as one line, at most 1000 characters,
// control characters and bytes that are not UTF-8 escaped.
void PrintErrorLine(std::string_view message);

// The host's message box for a fatal error; a stop signal while it waits ends the
// program at once with the status.
void ShowFatalBox(host::Host& host, std::string_view message, int status);

// Runs the program; a fatal error in a run directory that has no data directory of
// that name (in any case) gets the hint how to make one, because that, not a
// damaged file, is then the reason.
void RunWithDataHint(Machine& machine, std::string_view data_dir,
                     const std::function<void()>& program);

// Makes the machine of one run on the host and runs the program on it to its end
// (RunToEnd, RunWithDataHint with data_dir): the exit status, also when the machine
// cannot be made (a bad input script: 2; a fatal error: 1, reported as RunToEnd
// does). What main does once it has a host.
int RunMachine(const Options& options, host::Host& host, std::string_view data_dir,
               const std::function<void(Machine&)>& program);

}  // namespace platform
