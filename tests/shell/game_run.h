// Runs the game headless on a tiny data set of its own and reads back the trace.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "trace_fields.h"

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

// One line of the trace.
struct Event {
  uint64_t tick = 0;
  std::string ev;
  std::string json;

  bool Has(std::string_view key) const;
  std::string Str(std::string_view key) const;
  double Num(std::string_view key) const;
  std::vector<double> Arr(std::string_view key) const;
};

std::vector<Event> ReadTrace(const std::filesystem::path& path);
// The events of one kind, optionally with a given "name"; the tick of a scene's nth
// begin or end event (-1 when it is not there).
using trace_test::Only;
using trace_test::SceneTick;

// A temporary run directory with the smallest data set the shell and the walk need:
// every memory-image file as one 1x1 block, every clip as a 45-byte WAV (one sample),
// a few 1x1 pictures, and "dane.dan".
class RunDir {
 public:
  explicit RunDir(std::string_view dane_dan = "20\r\n0\r\n0\r\n10\r\n");
  ~RunDir();
  RunDir(const RunDir&) = delete;
  RunDir& operator=(const RunDir&) = delete;

  const std::filesystem::path& path() const { return dir_; }
  void Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;

 private:
  std::filesystem::path dir_;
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

// A string of the given byte values.
std::string Bytes(std::initializer_list<int> values);
// A memory-image file with one 1x1 block of the colour.
std::string MemoryImage(int colour);
// A PCX picture of the colour, `width` pixels wide and one high.
std::string Pcx(int colour, int width = 1);
// A clip with the canonical header and `samples` samples.
std::string Wav(int samples);

// "dane/kuchasz1.ani" and the rest: every hero file of the data set.
std::vector<std::string> HeroFiles();

}  // namespace game_test
