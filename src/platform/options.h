// The command line of piekarnia (see --help).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/host_settings.h"

namespace platform {

// The most polls without change before idling a command line may ask for: 200
// times the default; far more would take seconds for each tick of the game.
inline constexpr uint64_t kMaxPollsPerTick = 100000;

struct Options {
  bool headless = false;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> trace;
  bool trace_state = false;
  std::optional<uint64_t> seed;          // default: from the clock, written in the trace
  double start_time = 43200.0;           // virtual timer start, seconds since midnight
  std::optional<uint64_t> max_ticks;
  std::vector<std::pair<uint64_t, std::filesystem::path>> shots;  // --shot TICK:FILE.png
  std::optional<std::filesystem::path> wav;
  std::filesystem::path dir = ".";
  bool no_sound = false;
  bool no_mouse = false;
  int polls_per_tick = 500;
  uint64_t tail_ticks = 1000;
  bool fullscreen = false;
  bool show_help = false;
  bool show_version = false;
};

// Parses the arguments (argv[0] is the program). Throws UsageError with a clear
// message for a bad option.
Options ParseOptions(int argc, const char* const* argv);
std::string HelpText();
// What of the options the host is told.
host::HostSettings HostSettingsOf(const Options& options);

}  // namespace platform
