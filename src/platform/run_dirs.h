// Where a run reads the game's data, keeps its settings and puts its screenshots.
// The game's data directory ("dane") is named by the caller.
//
// - `--dir DIR`: everything in DIR.
// - Installed (the binary finds the install's share/piekarnia/dane beside itself):
//   the data from there, the settings in $XDG_CONFIG_HOME/piekarnia (default
//   ~/.config/piekarnia), the screenshots in the pictures folder's piekarnia/.
// - A build tree: the current directory when it holds the data directory (./play
//   runs in build/game), else the game/ directory beside the binary (build/game).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Options;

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
  std::filesystem::path data;                 // holds dane/
  std::filesystem::path settings;             // holds dane.dan, read and rewritten
  std::filesystem::path screenshots;          // F12's pictures; made when the first is taken
  std::optional<std::filesystem::path> icon;  // the window's icon, when there is one
  bool installed = false;
  // Why the settings cannot be kept ("" when they can), for main to say.
  std::string settings_problem;
};

// Whether `dir` holds a directory of that name, in any case (data sets made on DOS
// have upper-case names).
bool HasDataDirectory(const std::filesystem::path& dir, std::string_view data_name);

// `dir` is --dir when given; `data_name` the data directory's name (in any case).
// Throws FatalError when an installed game has no home to keep its settings in.
RunDirs FindRunDirs(const std::optional<std::filesystem::path>& dir,
                    const Surroundings& surroundings, const InstallLayout& layout,
                    std::string_view data_name);

// The pictures folder of the XDG user directories: XDG_PICTURES_DIR of
// CONFIG_HOME/user-dirs.dirs, else of the environment; nullopt when neither names
// one, or it is the home directory itself (the folder switched off).
std::optional<std::filesystem::path> XdgPicturesDir(const std::filesystem::path& config_home,
                                                    const std::filesystem::path& home,
                                                    const std::optional<std::string>& env_value);

// When the settings live apart from the data: makes their directory and copies the
// data's settings file there as the player's first settings, unless the player has
// one. Returns an empty string, or a one-line reason why they cannot be kept.
std::string PrepareSettings(const RunDirs& dirs, std::string_view settings_file);

// For main: the directories of this process's run (FindRunDirs, --dir from the
// options), the options pointed at them (dir, write_dir, screenshot_dir) and the
// settings prepared (a problem is kept in settings_problem; the game then plays on
// with the default settings).
RunDirs SettleRunDirs(Options& options, std::string_view data_name, std::string_view settings_file);

}  // namespace platform
