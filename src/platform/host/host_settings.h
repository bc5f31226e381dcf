// What a host is told at its start, made by main from the command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace host {

// A picture for the window's icon: 8-bit RGBA, row by row from the top.
struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

struct HostSettings {
  bool sound = true;        // false: no audio device is opened (--no-sound)
  bool mouse = true;        // false: mouse events never reach the game (--no-mouse)
  bool gamepad = true;      // false: game controllers are not opened (--no-gamepad)
  bool fullscreen = false;  // the window starts full screen
  // Losing the focus stops the clock and the sound until it comes back (false:
  // --no-pause-when-inactive).
  bool pause_when_inactive = true;
  std::optional<std::filesystem::path> wav;  // headless: the sound goes to this file

  // The window's icon.
  std::optional<IconImage> icon;
};

}  // namespace host
