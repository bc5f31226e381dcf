// How a run ends: every end travels up to main() as one of these exceptions.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The program ends: a normal end (status 0), a run limit of the replay interface
// (status 3), the window being closed or a stop signal (SIGINT, SIGTERM, SIGHUP).
// `why` is the reason written in the trace's "end" event: "menu quit", "closing
// done", "script exhausted", "max ticks", "window closed", "signal".
struct Stop {
  int status = 0;
  std::string why;
  // Ended from outside the game: the window closed or a signal.
  bool from_outside() const { return why == "window closed" || why == "signal"; }
};

// A fatal error: one line naming the file, the operation and the reason, e.g.
// "dane/kuchasz.ani: cannot open: file not found". Ends the program with status 1.
class FatalError : public std::runtime_error {
 public:
  FatalError(const std::string& file, const std::string& operation, const std::string& reason)
      : std::runtime_error(file + ": " + operation + ": " + reason) {}
  explicit FatalError(const std::string& message) : std::runtime_error(message) {}
};

// A bad command line or input script: status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
