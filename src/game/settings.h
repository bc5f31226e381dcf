// The four settings kept in "dane.dan" between runs.
#pragma once

#include <string_view>

namespace platform {
class Machine;
}

namespace game {

// The settings file in the run directory.
inline constexpr std::string_view kSettingsFile = "dane.dan";

struct Settings {
  float MusicSetting = 0;  // 0 music on, 20 off
  float VolumeLevel = 0;   // -5..5
  float SoundOff = 0;      // 0 effects on, 1 off
  float VolumeBar = 10;    // 22 * VolumeLevel + 10
};

// Reads "dane.dan"; a missing or short file or text that is not a number is fatal.
Settings ReadSettings(platform::Machine& m);
// Rewrites "dane.dan" safely; a failed write leaves the old file and prints a message.
void WriteSettings(platform::Machine& m, const Settings& s);

}  // namespace game
