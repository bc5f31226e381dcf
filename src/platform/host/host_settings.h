// What a host is told at its start, made by main from the command line.
#pragma once

#include <filesystem>
#include <optional>

namespace host {

struct HostSettings {
  bool sound = true;        // false: no audio device is opened (--no-sound)
  bool mouse = true;        // false: mouse events never reach the game (--no-mouse)
  bool fullscreen = false;  // the window starts full screen
  std::optional<std::filesystem::path> wav;  // headless: the sound goes to this file
};

}  // namespace host
