// The input a person gives the window, written as an input script (docs/replays.md)
// with the seed and the start time in its header, so that a headless replay of it
// plays the same game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/host/input_source.h"

namespace platform {

class Recorder {
 public:
  // Creates the file and writes the header; FatalError when it cannot be created.
  Recorder(const std::filesystem::path& file, uint64_t seed, double start_seconds);
  // One line for the event the machine applied at the tick; every line is flushed,
  // so that the recording survives however the program ends.
  void Record(uint64_t tick, const host::InputEvent& e);

 private:
  std::filesystem::path path_;
  std::ofstream out_;
};

// The script line of an event at a tick ("12 down Left", "30 mouse -3 2"); empty for
// the window being closed, which a script does not hold.
std::string ScriptLine(uint64_t tick, const host::InputEvent& e);

}  // namespace platform
