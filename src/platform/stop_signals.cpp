#include "platform/stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace platform {
namespace {

volatile std::sig_atomic_t g_signal = 0;
volatile std::sig_atomic_t g_exit_status = -1;  // >= 0: exit at once with it

void OnStopSignal(int signal) {
  if (g_exit_status >= 0) ::_exit(g_exit_status);
  g_signal = signal;
}

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

int StopSignal() { return g_signal; }

ExitOnStopSignal::ExitOnStopSignal(int status) {
  g_exit_status = status;
  if (g_signal != 0) ::_exit(status);
}

ExitOnStopSignal::~ExitOnStopSignal() { g_exit_status = -1; }

}  // namespace platform
