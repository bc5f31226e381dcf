// Where a run reads the game's data, keeps its settings and puts its screenshots.
//
// - `--dir DIR`: everything in DIR.
// - Installed (the binary finds the install's share/piekarnia/dane beside itself):
//   the data from there, the settings in $XDG_CONFIG_HOME/piekarnia (default
//   ~/.config/piekarnia), the screenshots in the pictures folder's piekarnia/.
// - A build tree: the current directory when it holds dane/ (./play runs in
//   build/game), else the game/ directory beside the binary (build/game).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Where an install puts the game's files, relative to the directory of its binary
// (GNUInstallDirs at build time: "../share/piekarnia" and so on).
struct InstallLayout {
  std::filesystem::path data_from_bin;
  std::filesystem::path icon_from_bin;  // the 64-pixel PNG of the hicolor theme
};
InstallLayout BuiltInstallLayout();

// What the choice looks at, read from the process by CurrentSurroundings().
struct Surroundings {
  std::filesystem::path program;  // the running binary, links resolved; empty if unknown
  std::filesystem::path cwd;
  std::optional<std::filesystem::path> home;  // $HOME, else the password database
  std::optional<std::string> xdg_config_home;
  std::optional<std::string> xdg_pictures_dir;  // the environment variable, if set
};
Surroundings CurrentSurroundings();

struct RunDirs {
  std::filesystem::path data;         // holds dane/
  std::filesystem::path settings;     // holds dane.dan, read and rewritten
  std::filesystem::path screenshots;  // F12's pictures; made when the first is taken
  std::optional<std::filesystem::path> icon;  // the window's icon, when there is one
  bool installed = false;
  bool found = true;  // false: no dane/ anywhere; data and settings are the current directory
};

// `dir` is --dir when given. Throws FatalError when an installed game has no home
// directory to keep its settings in.
RunDirs FindRunDirs(const std::optional<std::filesystem::path>& dir,
                    const Surroundings& surroundings, const InstallLayout& layout);

// The pictures folder of the XDG user directories: XDG_PICTURES_DIR of
// CONFIG_HOME/user-dirs.dirs, else of the environment; nullopt when neither names
// one, or it is the home directory itself (the folder switched off).
std::optional<std::filesystem::path> XdgPicturesDir(const std::filesystem::path& config_home,
                                                    const std::filesystem::path& home,
                                                    const std::optional<std::string>& env_value);

// When the settings live apart from the data: makes their directory and copies the
// data's dane.dan there as the player's first settings, unless the player has some.
// Returns an empty string, or a one-line reason why the settings cannot be kept.
std::string PrepareSettings(const RunDirs& dirs);

}  // namespace platform
