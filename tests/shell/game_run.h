// Runs the game headless on a tiny data set of its own and reads back the trace.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "run_dir.h"
#include "tiny_data.h"
#include "trace_reader.h"

namespace host {
class Host;
}
namespace platform {
class Machine;
}
namespace game {
struct Game;
}

namespace game_test {

using support::Event;
using support::Only;
using support::ReadTrace;
using support::SceneTick;

// A temporary run directory with the tiny data set (tests/support), the hero's and
// the sprites' memory images each of a colour of its own (1, 2, 3, ... in the order
// of HeroFiles, then "dane/INTRO.ani", "dane/karaluch.ani", "dane/bula.obr",
// "dane/ser.obr"), and "dane.dan".
class RunDir : public support::RunDir {
 public:
  explicit RunDir(std::string_view dane_dan = "20\r\n0\r\n0\r\n10\r\n");
};

struct RunResult {
  int status = -1;
  std::vector<Event> trace;
  std::string why;  // of the "end" event
};

// Runs the whole program on the script (one event per line, "TICK press Enter").
// With close_window_at > 0 the host reports the window closed at that tick.
RunResult RunProgram(const RunDir& dir, std::string_view script,
                     std::vector<std::string> extra_args = {}, uint64_t close_window_at = 0);

// A machine over the run directory with a game context, for calling the game's
// functions directly; the trace is readable after Finish().
class Bench {
 public:
  explicit Bench(const RunDir& dir, std::vector<std::string> extra_args = {});
  ~Bench();
  game::Game& g() { return *game_; }
  platform::Machine& machine() { return *machine_; }
  std::vector<Event> Finish();

 private:
  std::filesystem::path trace_path_;
  std::unique_ptr<host::Host> host_;
  std::unique_ptr<platform::Machine> machine_;
  std::unique_ptr<game::Game> game_;
};

using support::Bytes;
using support::HeroFiles;
using support::MemoryImage;
using support::Pcx;
using support::Wav;

}  // namespace game_test
