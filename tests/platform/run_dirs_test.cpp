#include "platform/run_dirs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/stop.h"
#include "run_dir.h"

namespace platform_test {
namespace {

namespace fs = std::filesystem;
using platform::RunDirs;

// An install prefix and a build tree side by side, a home, and two current
// directories: one holding a data set (as build/game for ./play), one without.
class RunDirsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = run_.path();
    support::WriteFile(root_ / "prefix/share/piekarnia/dane/tlo.pcx", "data");
    support::WriteFile(root_ / "prefix/share/piekarnia/dane.dan", "0\r\n0\r\n0\r\n10\r\n");
    support::WriteFile(root_ / "prefix/share/icons/hicolor/64x64/apps/piekarnia.png", "png");
    support::WriteFile(root_ / "build/game/dane/tlo.pcx", "data");
    support::WriteFile(root_ / "build/icons/hicolor/64x64/apps/piekarnia.png", "png");
    support::WriteFile(root_ / "play/DANE/TLO.PCX", "data");
    fs::create_directories(root_ / "empty");
    fs::create_directories(root_ / "home");
  }
  platform::Surroundings Around(const std::string& program, const std::string& cwd) const {
    platform::Surroundings s;
    if (!program.empty()) s.program = root_ / program;
    s.cwd = root_ / cwd;
    s.home = root_ / "home";
    return s;
  }
  static platform::InstallLayout Layout() {
    return {"../share/piekarnia", "../share/icons/hicolor/64x64/apps/piekarnia.png"};
  }
  support::RunDir run_;
  fs::path root_;
};

TEST_F(RunDirsTest, ChoosesTheDataAndTheSettingsByWhereTheProgramIs) {
  constexpr const char* kInstalledIcon = "prefix/share/icons/hicolor/64x64/apps/piekarnia.png";
  constexpr const char* kBuildIcon = "build/icons/hicolor/64x64/apps/piekarnia.png";
  const struct {
    const char* what;
    const char* program;  // relative to the root; "" unknown
    const char* cwd;
    std::optional<std::string> dir;              // --dir, relative to the root
    std::optional<std::string> xdg_config_home;  // as in the environment
    const char* data;
    const char* settings;
    bool installed;
    const char* icon;  // "" none
  } cases[] = {
      // clang-format off
      {"installed, fresh home", "prefix/bin/piekarnia", "empty", {}, {},
       "prefix/share/piekarnia", "home/.config/piekarnia", true, kInstalledIcon},
      {"installed, a data set in the current directory is not the game's",
       "prefix/bin/piekarnia", "play", {}, {},
       "prefix/share/piekarnia", "home/.config/piekarnia", true, kInstalledIcon},
      {"installed, XDG_CONFIG_HOME", "prefix/bin/piekarnia", "empty", {}, "/ROOT/xdg",
       "prefix/share/piekarnia", "xdg/piekarnia", true, kInstalledIcon},
      {"installed, a relative XDG_CONFIG_HOME is ignored", "prefix/bin/piekarnia", "empty", {},
       "rel/xdg", "prefix/share/piekarnia", "home/.config/piekarnia", true, kInstalledIcon},
      {"installed, --dir", "prefix/bin/piekarnia", "empty", "play", {},
       "play", "play", false, kInstalledIcon},
      {"build, ./play's run directory", "build/piekarnia", "play", {}, {},
       "play", "play", false, kBuildIcon},
      {"build, the data beside the binary", "build/piekarnia", "empty", {}, {},
       "build/game", "build/game", false, kBuildIcon},
      {"build, --dir", "build/piekarnia", "play", "empty", {},
       "empty", "empty", false, kBuildIcon},
      {"no data anywhere: the current directory", "empty/piekarnia", "empty", {}, {},
       "empty", "empty", false, ""},
      {"program unknown", "", "play", {}, {}, "play", "play", false, ""},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::Surroundings s = Around(c.program, c.cwd);
    if (c.xdg_config_home) {
      std::string value = *c.xdg_config_home;
      if (value.starts_with("/ROOT/")) value = (root_ / value.substr(6)).string();
      s.xdg_config_home = value;
    }
    std::optional<fs::path> dir;
    if (c.dir) dir = root_ / *c.dir;
    const RunDirs dirs = platform::FindRunDirs(dir, s, Layout(), "dane");
    EXPECT_EQ(dirs.data, root_ / c.data);
    EXPECT_EQ(dirs.settings, root_ / c.settings);
    EXPECT_EQ(dirs.installed, c.installed);
    EXPECT_EQ(dirs.icon.value_or(""), *c.icon ? root_ / c.icon : fs::path());
    if (!c.installed) {
      EXPECT_EQ(dirs.screenshots, dirs.settings);
    }
  }
}

TEST_F(RunDirsTest, InstalledWithoutAHomeIsAClearError) {
  platform::Surroundings s = Around("prefix/bin/piekarnia", "empty");
  s.home.reset();
  try {
    platform::FindRunDirs(std::nullopt, s, Layout(), "dane");
    FAIL() << "no error";
  } catch (const platform::FatalError& e) {
    EXPECT_NE(std::string(e.what()).find("--dir"), std::string::npos) << e.what();
  }
}

// The screenshots of an installed game: the pictures folder of user-dirs.dirs, else of
// the environment, else ~/Pictures, else the settings directory.
TEST_F(RunDirsTest, ScreenshotsGoToThePicturesFolder) {
  const struct {
    const char* what;
    const char* user_dirs;  // nullptr: no file
    std::optional<std::string> env;
    bool home_pictures;  // ~/Pictures exists
    const char* screenshots;
  } cases[] = {
      {"the file names it",
       "XDG_DESKTOP_DIR=\"$HOME/Biurko\"\nXDG_PICTURES_DIR=\"$HOME/Obrazy\"\n",
       {},
       true,
       "home/Obrazy/piekarnia"},
      {"an absolute path, spaces and an escaped quote",
       "# written by xdg-user-dirs-update\n  XDG_PICTURES_DIR = \"/ROOT/My \\\"pics\\\"\"\n",
       {},
       false,
       "My \"pics\"/piekarnia"},
      {"the file wins over the environment", "XDG_PICTURES_DIR=\"$HOME/Obrazy\"\n", "/ROOT/env",
       false, "home/Obrazy/piekarnia"},
      {"only the environment", nullptr, "/ROOT/env", false, "env/piekarnia"},
      {"set to the home directory: switched off",
       "XDG_PICTURES_DIR=\"$HOME/\"\n",
       {},
       true,
       "home/Pictures/piekarnia"},
      {"a relative value is ignored",
       "XDG_PICTURES_DIR=\"Obrazy\"\n",
       {},
       false,
       "home/.config/piekarnia"},
      {"nothing named, ~/Pictures", nullptr, {}, true, "home/Pictures/piekarnia"},
      {"nothing at all: the settings directory", nullptr, {}, false, "home/.config/piekarnia"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root_ / "home");
    fs::create_directories(root_ / "home");
    if (c.home_pictures) fs::create_directories(root_ / "home/Pictures");
    auto rooted = [&](std::string text) {
      for (size_t at; (at = text.find("/ROOT/")) != std::string::npos;)
        text.replace(at, 6, root_.string() + "/");
      return text;
    };
    if (c.user_dirs) support::WriteFile(root_ / "home/.config/user-dirs.dirs", rooted(c.user_dirs));
    platform::Surroundings s = Around("prefix/bin/piekarnia", "empty");
    if (c.env) s.xdg_pictures_dir = rooted(*c.env);
    EXPECT_EQ(platform::FindRunDirs(std::nullopt, s, Layout(), "dane").screenshots,
              root_ / c.screenshots);
  }
}

// A FIFO as user-dirs.dirs names nothing and is not waited for (a wait would hang
// the start).
TEST_F(RunDirsTest, AUserDirsFileThatIsAFifoIsNotWaitedFor) {
  fs::create_directories(root_ / "home/.config");
  ASSERT_EQ(::mkfifo((root_ / "home/.config/user-dirs.dirs").c_str(), 0644), 0);
  platform::Surroundings s = Around("prefix/bin/piekarnia", "empty");
  s.xdg_pictures_dir = (root_ / "env").string();
  EXPECT_EQ(platform::FindRunDirs(std::nullopt, s, Layout(), "dane").screenshots,
            root_ / "env/piekarnia");
}

TEST_F(RunDirsTest, FirstRunCopiesTheDefaultSettingsAndNeverOverwrites) {
  const RunDirs dirs = platform::FindRunDirs(std::nullopt, Around("prefix/bin/piekarnia", "empty"),
                                             Layout(), "dane");
  EXPECT_EQ(platform::PrepareSettings(dirs, "dane.dan"), "");
  EXPECT_EQ(support::ReadFile(dirs.settings / "dane.dan"), "0\r\n0\r\n0\r\n10\r\n");
  support::WriteFile(dirs.settings / "dane.dan", "1\r\n5\r\n1\r\n4\r\n");
  EXPECT_EQ(platform::PrepareSettings(dirs, "dane.dan"), "");
  EXPECT_EQ(support::ReadFile(dirs.settings / "dane.dan"), "1\r\n5\r\n1\r\n4\r\n");
}

TEST_F(RunDirsTest, SettingsThatCannotBeKeptAreSaidSo) {
  support::WriteFile(root_ / "home/.config", "a file where the directory should be");
  const RunDirs dirs = platform::FindRunDirs(std::nullopt, Around("prefix/bin/piekarnia", "empty"),
                                             Layout(), "dane");
  const std::string problem = platform::PrepareSettings(dirs, "dane.dan");
  EXPECT_NE(problem.find((root_ / "home/.config/piekarnia").string() + ": cannot create"),
            std::string::npos)
      << problem;
}

}  // namespace
}  // namespace platform_test
