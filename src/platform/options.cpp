#include "platform/options.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/excerpt.h"
#include "platform/script.h"
#include "platform/stop.h"

namespace platform {
namespace {

uint64_t ParseCount(std::string_view option, std::string_view text) {
  uint64_t v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) {
    throw UsageError(std::string(option) + ": expected a whole number, found " + Quoted(text));
  }
  return v;
}

// A number of ticks: at most a week of play.
uint64_t ParseTicks(std::string_view option, std::string_view text) {
  const uint64_t v = ParseCount(option, text);
  if (v > kMaxTick) {
    throw UsageError(std::string(option) + ": expected at most " + std::to_string(kMaxTick) +
                     " ticks (a week), found " + Quoted(text));
  }
  return v;
}

double ParseSeconds(std::string_view option, std::string_view text) {
  double v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !(v >= 0) ||
      !(v < 86400)) {
    throw UsageError(std::string(option) +
                     ": expected seconds since midnight (0 to 86399), found " + Quoted(text));
  }
  return v;
}

std::pair<uint64_t, std::filesystem::path> ParseShot(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon + 1 == text.size()) {
    throw UsageError("--shot: expected TICK:FILE.png, found " + Quoted(text));
  }
  return {ParseTicks("--shot", text.substr(0, colon)),
          std::filesystem::path(std::string(text.substr(colon + 1)))};
}

host::Scaling ParseScaling(std::string_view option, std::string_view text) {
  constexpr std::pair<std::string_view, host::Scaling> kModes[] = {
      {"auto", host::Scaling::kAuto},
      {"integer", host::Scaling::kInteger},
      {"sharp", host::Scaling::kSharp},
      {"smooth", host::Scaling::kSmooth},
  };
  for (const auto& [name, mode] : kModes) {
    if (text == name) return mode;
  }
  throw UsageError(std::string(option) + ": expected auto, integer, sharp or smooth, found " +
                   Quoted(text));
}

// The options without a value.
struct Flag {
  std::string_view name;
  bool Options::*field;
};
constexpr Flag kFlags[] = {
    {"--headless", &Options::headless},
    {"--trace-state", &Options::trace_state},
    {"--no-sound", &Options::no_sound},
    {"--no-mouse", &Options::no_mouse},
    {"--no-gamepad", &Options::no_gamepad},
    {"--no-pause-when-inactive", &Options::no_pause_when_inactive},
    {"--fullscreen", &Options::fullscreen},
    {"--help", &Options::show_help},
    {"-h", &Options::show_help},
    {"--version", &Options::show_version},
};

// The options with a value, and what each makes of it.
struct Valued {
  std::string_view name;
  void (*set)(Options& o, std::string_view name, std::string_view value);
};
constexpr Valued kValued[] = {
    {"--script",
     [](Options& o, std::string_view, std::string_view v) { o.script = std::string(v); }},
    {"--trace", [](Options& o, std::string_view, std::string_view v) { o.trace = std::string(v); }},
    {"--wav", [](Options& o, std::string_view, std::string_view v) { o.wav = std::string(v); }},
    {"--record",
     [](Options& o, std::string_view, std::string_view v) { o.record = std::string(v); }},
    {"--screenshot-dir",
     [](Options& o, std::string_view n, std::string_view v) {
       if (v.empty()) throw UsageError(std::string(n) + ": expected a directory, found \"\"");
       o.screenshot_dir = std::string(v);
     }},
    {"--dir",
     [](Options& o, std::string_view, std::string_view v) {
       o.dir = std::string(v);
       o.dir_given = true;
     }},
    {"--seed",
     [](Options& o, std::string_view n, std::string_view v) { o.seed = ParseCount(n, v); }},
    {"--start-time",
     [](Options& o, std::string_view n, std::string_view v) { o.start_time = ParseSeconds(n, v); }},
    {"--max-ticks",
     [](Options& o, std::string_view n, std::string_view v) { o.max_ticks = ParseTicks(n, v); }},
    {"--tail-ticks",
     [](Options& o, std::string_view n, std::string_view v) { o.tail_ticks = ParseTicks(n, v); }},
    {"--shot",
     [](Options& o, std::string_view, std::string_view v) { o.shots.push_back(ParseShot(v)); }},
    {"--polls-per-tick",
     [](Options& o, std::string_view n, std::string_view v) {
       const uint64_t p = ParseCount(n, v);
       if (p < 1 || p > kMaxPollsPerTick) {
         throw UsageError("--polls-per-tick: expected 1 to " + std::to_string(kMaxPollsPerTick) +
                          ", found " + Quoted(v));
       }
       o.polls_per_tick = static_cast<int>(p);
     }},
    {"--scaling",
     [](Options& o, std::string_view n, std::string_view v) { o.scaling = ParseScaling(n, v); }},
    {"--scale",
     [](Options& o, std::string_view n, std::string_view v) {
       const uint64_t s = ParseCount(n, v);
       if (s < 1 || s > host::kMaxWindowScale) {
         throw UsageError(std::string(n) + ": expected 1 to " +
                          std::to_string(host::kMaxWindowScale) + ", found " + Quoted(v));
       }
       o.scale = static_cast<int>(s);
     }},
};

template <typename Entry, size_t N>
const Entry* Find(const Entry (&table)[N], std::string_view name) {
  for (const Entry& entry : table) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace

Options ParseOptions(int argc, const char* const* argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string_view name = arg;
    std::optional<std::string_view> inline_value;
    if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      inline_value = arg.substr(eq + 1);
    }
    if (const Flag* flag = Find(kFlags, name)) {
      if (inline_value) throw UsageError(Excerpt(name) + ": takes no value");
      o.*(flag->field) = true;
    } else if (const Valued* valued = Find(kValued, name)) {
      // The value: after '=' or the next argument.
      if (!inline_value && i + 1 >= argc) throw UsageError(Excerpt(name) + ": missing value");
      valued->set(o, name, inline_value ? *inline_value : std::string_view(argv[++i]));
    } else if (arg.starts_with("-")) {
      throw UsageError("unknown option " + Quoted(arg));
    } else {
      throw UsageError("unexpected argument " + Quoted(arg));
    }
  }
  // A headless run is its own recording: its script, seed and start time.
  if (o.record && o.headless) throw UsageError("--record: only in the window, not with --headless");
  return o;
}

host::HostSettings HostSettingsOf(const Options& options) {
  host::HostSettings settings;
  settings.sound = !options.no_sound;
  settings.mouse = !options.no_mouse;
  settings.gamepad = !options.no_gamepad;
  settings.fullscreen = options.fullscreen;
  settings.pause_when_inactive = !options.no_pause_when_inactive;
  settings.wav = options.wav;
  settings.scaling = options.scaling;
  settings.scale = options.scale;
  return settings;
}

std::string HelpText() {
  return "Usage: piekarnia [OPTION]...\n"
         "The baker's game on an emulated DOS PC, in a window or headless.\n"
         "\n"
         "  --headless             no window and no audio device; virtual time\n"
         "  --script FILE          input events from FILE (see docs/replays.md)\n"
         "  --trace FILE           write what the game does to FILE (JSON Lines)\n"
         "  --trace-state          add the world state to every step event\n"
         "  --seed N               seed of the game's random source (default: the clock)\n"
         "  --start-time SECONDS   headless timer start, seconds since midnight (43200)\n"
         "  --max-ticks N          stop after N ticks (status 3; ticks: at most a week)\n"
         "  --shot TICK:FILE.png   save the shown screen after TICK (repeatable)\n"
         "  --wav FILE             headless: write the sound to FILE\n"
         "  --record FILE          window: write the input as a script that replays the game\n"
         "  --dir DIR              the data (DIR/dane/) and the settings (DIR/dane.dan) from DIR\n"
         "                         (default: the install's, or dane/ here or beside the program)\n"
         "  --no-sound             no sound card (BLASTER is empty)\n"
         "  --no-mouse             no mouse driver\n"
         "  --no-gamepad           no gamepads\n"
         "  --no-pause-when-inactive\n"
         "                         the game plays on while the window is in the background\n"
         "  --screenshot-dir DIR   where F12 saves its pictures (default: the run directory,\n"
         "                         or the pictures folder's piekarnia/ when installed)\n"
         "  --polls-per-tick P     polls without change before idling to the next tick\n"
         "                         (500; at most 100000)\n"
         "  --tail-ticks N         ticks to run after the script's last event (1000)\n"
         "  --fullscreen           full-screen window\n"
         "  --scaling MODE         how the picture fills the window: integer (the largest\n"
         "                         whole multiple), sharp (the largest 4:3 box, crisp\n"
         "                         pixels), smooth (the largest 4:3 box, one linear step)\n"
         "                         or auto (default: integer when it fills at least 85 %\n"
         "                         of the height sharp would, else sharp)\n"
         "  --scale N              open the window at N times 640x480 (1 to 8; default 2\n"
         "                         where the desktop holds it, else 1)\n"
         "  --version              print the version and exit\n"
         "  --help                 print this help and exit\n"
         "\n"
         "Exit status: 0 normal end, 1 fatal error, 2 bad command line or script,\n"
         "3 run limit reached (--max-ticks, end of script).\n";
}

}  // namespace platform
