// Runs the real piekarnia executable as a child process, as a player or a script
// would, and reads back what it left: exit status (or the signal that ended it),
// stderr and the trace.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run_dir.h"
#include "trace_reader.h"

namespace reliability {

// A fresh temporary directory, removed with the object; the trace's lines; whole
// files read and written (tests/support).
using TempDir = support::RunDir;
using TraceLine = support::Event;
using support::ReadFile;
using support::ReadTrace;
using support::WriteFile;

struct Child {
  explicit Child(std::vector<std::string> program_args) : args(std::move(program_args)) {}
  std::vector<std::string> args;              // after the program's name
  std::filesystem::path program;              // "": the build's ProgramPath()
  std::map<std::string, std::string> env;     // set in the child ("" value: unset)
  std::optional<unsigned> run_as_uid;         // drop root to this user first
  double kill_after_seconds = 0;              // > 0: SIGKILL after this long
  double hang_seconds = 120;                  // a run this long is a hang: killed

  Child& Program(std::filesystem::path p) { program = std::move(p); return *this; }
  Child& Env(std::map<std::string, std::string> e) { env = std::move(e); return *this; }
  Child& AsUser(std::optional<unsigned> uid) { run_as_uid = uid; return *this; }
  Child& KillAfter(double seconds) { kill_after_seconds = seconds; return *this; }
  Child& HangAfter(double seconds) { hang_seconds = seconds; return *this; }
};

struct Outcome {
  int status = -1;       // exit status; -1 when a signal ended it
  int signal = 0;        // the signal that ended it
  bool hung = false;     // killed for running past hang_seconds
  double seconds = 0;    // how long it ran
  std::string stderr_text;
};

// The piekarnia executable this build made.
std::filesystem::path ProgramPath();
// A copy of it in dir, which is made reachable by everyone (dir and the folders
// above it up to the system's temporary directory, which dir must be below), for a
// run as another user: the build tree may sit in a private folder that user cannot
// enter.
std::filesystem::path ProgramCopyIn(const std::filesystem::path& dir);
Outcome RunPiekarnia(const Child& child);
// RunPiekarnia with a signal sent to the child after `after_seconds`.
Outcome RunPiekarniaSignalled(const Child& child, int signal, double after_seconds);

// An X server of our own (Xvfb) for a test, stopped with the object; display() is
// "" when there is no Xvfb.
class XServer {
 public:
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  const std::string& display() const { return display_; }

 private:
  int pid_ = -1;
  std::string display_;
};

}  // namespace reliability
