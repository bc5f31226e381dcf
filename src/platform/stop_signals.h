// SIGINT, SIGTERM and SIGHUP end a run the orderly way: the handler only notes the
// signal, and the machine's next poll turns it into a Stop ("signal", status 0). So
// a file being written is finished, the game saves its settings on the way out and
// the trace gets its end. (The one process-wide state of the program: a signal
// handler can reach nothing else.)
#pragma once

namespace platform {

// Installs the handlers (SA_RESTART: interrupted system calls go on).
void CatchStopSignals();
// The signal noted since the start, 0 when none.
int StopSignal();

// While a message box waits for the user (nothing is being written then), a signal
// ends the process at once with the run's status; a signal that came before it
// does so at once.
class ExitOnStopSignal {
 public:
  explicit ExitOnStopSignal(int status);
  ~ExitOnStopSignal();
  ExitOnStopSignal(const ExitOnStopSignal&) = delete;
  ExitOnStopSignal& operator=(const ExitOnStopSignal&) = delete;
};

}  // namespace platform
