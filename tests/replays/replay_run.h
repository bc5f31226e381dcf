// Runs the game's executable headless on one replay script in a run directory of its
// own and reads back the trace.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "run_dir.h"
#include "trace_reader.h"

namespace replay_test {

using support::Event;

struct Replay {
  int status = -1;
  std::vector<Event> events;
  std::string trace;  // the trace file's bytes
};

// A fresh directory with "dane" (a link to the generated data) and "dane.dan" with the
// default settings; removed again at the end.
class RunDir : public support::RunDir {
 public:
  RunDir();
  // Replaces dane.dan (four numbers, one per line).
  void WriteSettings(const std::vector<std::string>& values) const;
};

// What a script's header lines ask for: "# options: ..." (options the script is
// played with, such as --start-time), "# dane.dan: A B C D" (the settings it starts
// with instead of the defaults) and "# shots: T T ..." (the ticks of the screenshots
// its expectation holds).
struct ScriptHeader {
  std::vector<std::string> options;
  std::vector<std::string> settings;
  std::vector<int64_t> shots;
};
ScriptHeader ReadScriptHeader(std::string_view script);

// Runs the game's executable with the arguments (after the program's name) and the
// environment with `env` ("NAME=value") added; its exit status, -1 for a signal.
int RunPiekarnia(std::vector<std::string> args, const std::vector<std::string>& env = {});

// Plays tests/replays/scripts/SCRIPT with seed 1, the options and settings of its
// header and a trace; extra options are appended (relative file names land in the
// run directory).
Replay Play(const RunDir& dir, std::string_view script, std::vector<std::string> extra = {});

// The events of one kind, optionally with a given "name"; the tick of the scene's nth
// begin or end (-1 when it is not there).
using support::Only;
using support::SceneTick;
// The events written between the nth begin and end of a scene (empty when it is not
// there).
std::vector<Event> Inside(const std::vector<Event>& events, std::string_view name, size_t nth = 0);
// The names of the pictures (pcx events) among the events, in order, without "dane/".
std::vector<std::string> Pictures(const std::vector<Event>& events);
// The tick of the script's last event.
int64_t LastScriptTick(std::string_view script);

}  // namespace replay_test
