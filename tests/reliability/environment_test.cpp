// The real program in a broken environment: no display, no sound device, a run
// directory it may not write, no data directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data_set.h"
#include "run_program.h"

namespace reliability {
namespace {
namespace fs = std::filesystem;

int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(Environment, NoDisplayIsOneMessageSuggestingHeadless) {
  TempDir dir;
  WriteTinyDataSet(dir.path());
  // X11 with no X server: SDL cannot open a window.
  const Outcome out = RunPiekarnia(Child({"--dir", dir.path().string()}).Env({{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", ""},
                                   {"WAYLAND_DISPLAY", ""}}).HangAfter(60));
  EXPECT_EQ(out.status, 1) << out.stderr_text;
  EXPECT_EQ(CountOf(out.stderr_text, "\n"), 1) << out.stderr_text;
  EXPECT_NE(out.stderr_text.find("cannot open a window"), std::string::npos) << out.stderr_text;
  EXPECT_NE(out.stderr_text.find("--headless"), std::string::npos) << out.stderr_text;
}

// No display and no driver asked for: SDL would fall back to a driver that shows
// nothing, and the game would play unseen.
TEST(Environment, NoDisplayAtAllIsRefusedNotPlayedUnseen) {
  TempDir dir;
  WriteTinyDataSet(dir.path());
  const Outcome out = RunPiekarnia(Child({"--dir", dir.path().string()}).Env({{"SDL_VIDEODRIVER", ""}, {"DISPLAY", ""},
                                   {"WAYLAND_DISPLAY", ""}}).HangAfter(60));
  EXPECT_EQ(out.status, 1) << out.stderr_text;
  EXPECT_NE(out.stderr_text.find("piekarnia: cannot open a window: no display found"),
            std::string::npos) << out.stderr_text;
  EXPECT_NE(out.stderr_text.find("--headless"), std::string::npos) << out.stderr_text;
}

TEST(Environment, NoSoundDeviceGameGoesOnSilentlyAndSaysSoOnce) {
  TempDir dir;
  WriteTinyDataSet(dir.path() / "run");
  WriteFile(dir.path() / "play.txt", "2 press Enter\n4 press Enter\n6 press Esc\n");
  const auto trace = dir.path() / "trace.jsonl";
  const Outcome out =
      RunPiekarnia(Child({"--dir", (dir.path() / "run").string(), "--script",
                    (dir.path() / "play.txt").string(), "--trace", trace.string(), "--tail-ticks",
                    "20"}).Env({{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "no-such-driver"}}).HangAfter(60));
  EXPECT_EQ(out.status, 3) << out.stderr_text;
  EXPECT_EQ(CountOf(out.stderr_text, "no sound device"), 1) << out.stderr_text;
  EXPECT_NE(out.stderr_text.find("playing silently"), std::string::npos) << out.stderr_text;
  // The game went on: it reached the menu and played its clips to nobody.
  bool menu = false, clip = false;
  for (const auto& line : ReadTrace(trace)) {
    menu |= line.ev == "scene" && line.Str("name") == "menu";
    clip |= line.ev == "clip";
  }
  EXPECT_TRUE(menu);
  EXPECT_TRUE(clip);
}

TEST(Environment, ReadOnlyRunDirectoryKeepsTheOldSettingsAndPlaysOn) {
  // Under the system's temporary directory: another user runs the program in it.
  const TempDir dir("piekarnia-rel", TempDir::Reach::Everyone);
  const fs::path run = dir.path() / "run";
  WriteTinyDataSet(run);
  WriteFile(run / "dane.dan", "20\r\n3\r\n1\r\n76\r\n");
  WriteFile(dir.path() / "out" / "play.txt", "20 press Enter\n60 press Enter\n");
  // Root may write anywhere: the program then runs as "nobody", from a copy that
  // user can reach (the build tree may be in a private folder).
  std::optional<unsigned> uid;
  fs::path program = ProgramPath();
  if (::geteuid() == 0) {
    uid = 65534;
    program = ProgramCopyIn(dir.path() / "bin");
  }
  fs::permissions(dir.path(), fs::perms::all, fs::perm_options::add);
  fs::permissions(dir.path() / "out", fs::perms::all, fs::perm_options::add);
  for (const auto& entry : fs::recursive_directory_iterator(run))
    fs::permissions(entry, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read |
                               (entry.is_directory() ? fs::perms::owner_exec | fs::perms::group_exec |
                                                           fs::perms::others_exec
                                                     : fs::perms::none));
  fs::permissions(run, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const auto trace = dir.path() / "out" / "trace.jsonl";
  const Outcome out = RunPiekarnia(Child({"--headless", "--dir", run.string(), "--script",
                                    (dir.path() / "out" / "play.txt").string(), "--trace",
                                    trace.string(), "--tail-ticks", "50"}).AsUser(uid).Program(program));
  EXPECT_EQ(out.status, 3) << out.stderr_text;
  EXPECT_EQ(CountOf(out.stderr_text, "dane.dan: the settings could not be saved"), 1)
      << out.stderr_text;
  EXPECT_EQ(ReadFile(run / "dane.dan"), "20\r\n3\r\n1\r\n76\r\n");
  int failed_writes = 0;
  for (const auto& line : ReadTrace(trace))
    failed_writes += line.ev == "settings" && line.Num("ok") == 0 ? 1 : 0;
  EXPECT_EQ(failed_writes, 1);
  fs::permissions(run, fs::perms::owner_all, fs::perm_options::add);
}

TEST(Environment, MissingDataDirectorySaysHowToMakeIt) {
  TempDir dir;
  WriteFile(dir.path() / "dane.dan", kDefaultSettings);
  const Outcome out = RunPiekarnia(Child({"--headless", "--dir", dir.path().string()}));
  EXPECT_EQ(out.status, 1);
  EXPECT_EQ(CountOf(out.stderr_text, "\n"), 1) << out.stderr_text;
  EXPECT_NE(out.stderr_text.find("piekarnia: dane/INTRO.ani: cannot open: file not found"),
            std::string::npos)
      << out.stderr_text;
  EXPECT_NE(out.stderr_text.find("piekarnia-assets"), std::string::npos) << out.stderr_text;
  EXPECT_NE(out.stderr_text.find("--dir DIR"), std::string::npos) << out.stderr_text;
}

}  // namespace
}  // namespace reliability
