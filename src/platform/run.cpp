#include "platform/run.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <system_error>

#include "platform/dos/files.h"
#include "platform/excerpt.h"
#include "platform/host/host.h"
#include "platform/host/host_error.h"
#include "platform/machine.h"
#include "platform/options.h"
#include "platform/run_dirs.h"
#include "platform/stop.h"
#include "platform/stop_signals.h"
#include "platform/trace.h"

namespace platform {
namespace {

constexpr size_t kLineChars = 1000;

struct Ending {
  std::string why;
  int status = 0;
  std::string error;  // the one line of a fatal error or bad usage
  bool box = false;   // a fatal error: the host shows it too
};

Ending Fatal(std::string message) { return {"fatal", 1, std::move(message), true}; }

Ending RunCatching(const std::function<void()>& program) {
  try {
    program();
    return {"program returned", 0, {}, false};
  } catch (const Stop& stop) {
    return {stop.why, stop.status, {}, false};
  } catch (const FatalError& e) {
    return Fatal(e.what());
  } catch (const host::HostError& e) {
    return Fatal(e.what());
  } catch (const UsageError& e) {
    return {"usage", 2, e.what(), false};
  } catch (const std::bad_alloc&) {
    return Fatal("out of memory");
  }
}

// A file that could not be written fails a run that would have ended well.
void OutputFailed(Ending& end, const std::string& line) {
  PrintErrorLine(line);
  if (end.status == 0 || end.status == 3) {
    end.status = 1;
    if (end.error.empty()) end.error = line;
  }
}

}  // namespace

void PrintErrorLine(std::string_view message) {
  const std::string line = "piekarnia: " + Excerpt(message, kLineChars) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void ShowFatalBox(host::Host& host, std::string_view message, int status) {
  const ExitOnStopSignal exit_on_signal(status);
  host.messages().ShowFatal(Excerpt(message, kLineChars));
}

int RunToEnd(Machine& machine, host::Host& host, const std::function<void()>& program) {
  Ending end = RunCatching(program);
  if (!end.error.empty()) PrintErrorLine(end.error);
  // The sound file is finished before the end is written, so that its failure is
  // in the end event too.
  if (const std::string failed = host.FinishOutput(); !failed.empty()) OutputFailed(end, failed);
  Trace& trace = machine.trace();
  if (end.error.empty()) {
    trace.Emit("end", {{"why", end.why}, {"status", end.status}});
  } else {
    trace.Emit("end", {{"why", end.why}, {"status", end.status}, {"error", end.error}});
  }
  if (const std::string failed = trace.Close(); !failed.empty()) OutputFailed(end, failed);
  // Last, when everything is written: the box may wait long for the player.
  if (end.box) ShowFatalBox(host, end.error, end.status);
  return end.status;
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
    PrintErrorLine(e.what());
    return 2;
  } catch (const FatalError& e) {
    PrintErrorLine(e.what());
    ShowFatalBox(host, e.what(), 1);
    return 1;
  }
  return RunToEnd(*machine, host,
                  [&] { RunWithDataHint(*machine, data_dir, [&] { program(*machine); }); });
}

}  // namespace platform
