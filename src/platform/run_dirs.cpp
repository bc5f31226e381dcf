#include "platform/run_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/dos/file_io.h"
#include "platform/options.h"
#include "platform/stop.h"

#ifndef PIEKARNIA_DATA_FROM_BIN
#define PIEKARNIA_DATA_FROM_BIN "../share/piekarnia"
#endif
#ifndef PIEKARNIA_ICON_FROM_BIN
#define PIEKARNIA_ICON_FROM_BIN "../share/icons/hicolor/64x64/apps/piekarnia.png"
#endif

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr const char* kBuildIcon = "icons/hicolor/64x64/apps/piekarnia.png";

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return lower;
}

std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// XDG_CONFIG_HOME when it is an absolute path (relative ones are to be ignored),
// else ~/.config.
std::optional<fs::path> ConfigHome(const Surroundings& s) {
  if (s.xdg_config_home && fs::path(*s.xdg_config_home).is_absolute())
    return fs::path(*s.xdg_config_home);
  if (s.home) return *s.home / ".config";
  return std::nullopt;
}

// A value of user-dirs.dirs: "$HOME/..." or an absolute path, backslashes escaping
// the next character.
std::optional<fs::path> UserDirValue(std::string_view quoted, const fs::path& home) {
  std::string value;
  for (size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == '\\' && i + 1 < quoted.size()) ++i;
    value += quoted[i];
  }
  if (value.starts_with("$HOME")) {
    const std::string rest = value.substr(5);
    if (!rest.empty() && rest[0] != '/') return std::nullopt;
    return rest.size() <= 1 ? home : home / rest.substr(1);
  }
  if (value.starts_with("/")) return fs::path(value);
  return std::nullopt;
}

std::optional<fs::path> PicturesFromFile(const fs::path& file, const fs::path& home) {
  // Read as the game's files are: a FIFO or a device there is never waited for.
  const dos::FileRead read = dos::ReadFile(file);
  if (!read.ok()) return std::nullopt;
  std::istringstream in(std::string(read.bytes.begin(), read.bytes.end()));
  std::string line;
  std::optional<fs::path> found;
  while (std::getline(in, line)) {
    std::string_view rest = line;
    while (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.remove_prefix(1);
    constexpr std::string_view kKey = "XDG_PICTURES_DIR";
    if (!rest.starts_with(kKey)) continue;
    rest.remove_prefix(kKey.size());
    while (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
    if (!rest.starts_with("=")) continue;
    rest.remove_prefix(1);
    while (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
    if (!rest.starts_with("\"")) continue;
    rest.remove_prefix(1);
    size_t end = 0;
    while (end < rest.size() && rest[end] != '"') end += rest[end] == '\\' ? 2 : 1;
    if (end >= rest.size()) continue;
    // A later line wins, as when the file is read by a shell.
    if (auto value = UserDirValue(rest.substr(0, end), home)) found = value;
  }
  return found;
}

std::optional<fs::path> FindIcon(const Surroundings& s, const InstallLayout& layout) {
  if (s.program.empty()) return std::nullopt;
  const fs::path bin = s.program.parent_path();
  std::error_code ec;
  for (const fs::path& icon : {bin / kBuildIcon, (bin / layout.icon_from_bin).lexically_normal()}) {
    if (fs::is_regular_file(icon, ec)) return icon;
  }
  return std::nullopt;
}

RunDirs InOne(const fs::path& dir) {
  RunDirs dirs;
  dirs.data = dirs.settings = dirs.screenshots = dir;
  return dirs;
}

}  // namespace

bool HasDataDirectory(const fs::path& dir, std::string_view data_name) {
  const std::string wanted = Lowercase(data_name);
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (Lowercase(it->path().filename().string()) == wanted && it->is_directory(ec)) return true;
  }
  return false;
}

InstallLayout BuiltInstallLayout() { return {PIEKARNIA_DATA_FROM_BIN, PIEKARNIA_ICON_FROM_BIN}; }

Surroundings CurrentSurroundings() {
  Surroundings s;
  std::error_code ec;
  s.program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) s.program.clear();
  s.cwd = fs::current_path(ec);
  if (ec) s.cwd = ".";
  if (auto home = Env("HOME")) {
    s.home = fs::path(*home);
  } else {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir && *result->pw_dir)
      s.home = fs::path(result->pw_dir);
  }
  s.xdg_config_home = Env("XDG_CONFIG_HOME");
  s.xdg_pictures_dir = Env("XDG_PICTURES_DIR");
  return s;
}

std::optional<fs::path> XdgPicturesDir(const fs::path& config_home, const fs::path& home,
                                       const std::optional<std::string>& env_value) {
  std::optional<fs::path> pictures = PicturesFromFile(config_home / "user-dirs.dirs", home);
  if (!pictures && env_value && fs::path(*env_value).is_absolute()) pictures = *env_value;
  if (pictures && pictures->lexically_normal() == home.lexically_normal()) return std::nullopt;
  return pictures;
}

RunDirs FindRunDirs(const std::optional<fs::path>& dir, const Surroundings& s,
                    const InstallLayout& layout, std::string_view data_name) {
  const std::optional<fs::path> icon = FindIcon(s, layout);
  const fs::path bin = s.program.empty() ? fs::path() : s.program.parent_path();
  RunDirs dirs;
  if (dir) {
    dirs = InOne(*dir);
  } else if (!bin.empty() &&
             HasDataDirectory((bin / layout.data_from_bin).lexically_normal(), data_name)) {
    const std::optional<fs::path> config_home = ConfigHome(s);
    if (!config_home) {
      throw FatalError(
          "no home directory to keep the settings in (set HOME or XDG_CONFIG_HOME, or name a "
          "directory with --dir DIR)");
    }
    dirs.installed = true;
    dirs.data = (bin / layout.data_from_bin).lexically_normal();
    dirs.settings = *config_home / "piekarnia";
    std::error_code ec;
    std::optional<fs::path> pictures;
    if (s.home) pictures = XdgPicturesDir(*config_home, *s.home, s.xdg_pictures_dir);
    if (pictures) {
      dirs.screenshots = *pictures / "piekarnia";
    } else if (s.home && fs::is_directory(*s.home / "Pictures", ec)) {
      dirs.screenshots = *s.home / "Pictures" / "piekarnia";
    } else {
      dirs.screenshots = dirs.settings;
    }
  } else if (HasDataDirectory(s.cwd, data_name)) {
    dirs = InOne(s.cwd);
  } else if (!bin.empty() && HasDataDirectory(bin / "game", data_name)) {
    dirs = InOne(bin / "game");
  } else {
    dirs = InOne(s.cwd);  // no data anywhere: the data hint will say so
  }
  dirs.icon = icon;
  return dirs;
}

std::string PrepareSettings(const RunDirs& dirs, std::string_view settings_file) {
  if (dirs.settings == dirs.data) return "";
  std::error_code ec;
  fs::create_directories(dirs.settings, ec);
  if (ec) return dirs.settings.string() + ": cannot create: " + ec.message();
  const fs::path settings = dirs.settings / settings_file;
  if (fs::exists(settings, ec)) return "";
  const fs::path first = dirs.data / settings_file;
  fs::copy_file(first, settings, fs::copy_options::skip_existing, ec);
  if (ec) return settings.string() + ": cannot make from " + first.string() + ": " + ec.message();
  return "";
}

RunDirs SettleRunDirs(Options& options, std::string_view data_name,
                      std::string_view settings_file) {
  const std::optional<fs::path> dir =
      options.dir_given ? std::optional<fs::path>(options.dir) : std::nullopt;
  RunDirs dirs = FindRunDirs(dir, CurrentSurroundings(), BuiltInstallLayout(), data_name);
  options.dir = dirs.data;
  if (dirs.settings != dirs.data) options.write_dir = dirs.settings;
  if (options.screenshot_dir) {
    dirs.screenshots = *options.screenshot_dir;
  } else {
    options.screenshot_dir = dirs.screenshots;
  }
  dirs.settings_problem = PrepareSettings(dirs, settings_file);
  return dirs;
}

}  // namespace platform
