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

// How the picture is scaled into the window (--scaling). Auto: integer where its
// box fills at least 85 % of the height the largest 4:3 box would, else sharp.
enum class Scaling {
  kAuto,
  kInteger,  // the largest whole multiple of the 4:3 box
  kSharp,    // the largest 4:3 box: whole-factor enlargement, then one smooth step
  kSmooth,   // the largest 4:3 box: one linear scaling
};

// The largest starting size --scale takes, in 640x480s.
inline constexpr int kMaxWindowScale = 8;

struct HostSettings {
  // How the window shows the picture, and its starting size in 640x480s, 1 to
  // kMaxWindowScale (--scale; 0: twice where the desktop holds it, else once).
  Scaling scaling = Scaling::kAuto;
  int scale = 0;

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
