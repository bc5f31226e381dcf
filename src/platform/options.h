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
  std::optional<uint64_t> seed;  // default: from the clock, written in the trace
  double start_time = 43200.0;   // virtual timer start, seconds since midnight
  std::optional<uint64_t> max_ticks;
  std::vector<std::pair<uint64_t, std::filesystem::path>> shots;  // --shot TICK:FILE.png
  std::optional<std::filesystem::path> wav;
  std::optional<std::filesystem::path> record;  // window only: the input as a script
  // The run directory: holds dane/ and, without write_dir, what the run writes.
  std::filesystem::path dir = ".";
  bool dir_given = false;  // --dir: data and settings both there, wherever the game is
  // Where the run writes its files when not in `dir` (an installed game's settings,
  // set by main); what is written there is read before `dir`.
  std::optional<std::filesystem::path> write_dir;
  bool no_sound = false;
  bool no_mouse = false;
  bool no_gamepad = false;
  // The window pauses the game while it is in the background; true: it plays on.
  bool no_pause_when_inactive = false;
  // Where F12 puts its pictures (--screenshot-dir; else set with the run's
  // directories, and the run directory when nothing set it).
  std::optional<std::filesystem::path> screenshot_dir;
  int polls_per_tick = 500;
  uint64_t tail_ticks = 1000;
  bool fullscreen = false;
  host::Scaling scaling = host::Scaling::kAuto;  // --scaling
  int scale = 0;  // --scale: the window's starting size; 0: the default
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
