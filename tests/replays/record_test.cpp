// --record in the window: a script played through the window host (SDL's dummy video
// and audio drivers) is recorded, and the recording, replayed headless with the seed
// and start time of its header, gives the window's trace line for line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "replay_run.h"

namespace replay_test {
namespace {

// Intro and advertisement cut short, a game: a step held to the right, the mouse
// nudged and its button (a roll thrown), Space, Esc and the closing pictures. About
// five seconds in the window.
constexpr const char* kPlay =
    "5 press Enter\n"
    "20 press Enter\n"
    "24 down Right\n"
    "30 mouse 5 -3\n"
    "36 up Right\n"
    "38 button left down\n"
    "40 button left up\n"
    "44 press Up\n"
    "48 press Space\n"
    "60 press Esc\n"
    "70 press Enter\n"
    "80 press Enter\n";

std::vector<std::string> HeaderOptions(const std::string& recording) {
  std::istringstream in(recording);
  std::vector<std::string> options;
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("# options: ")) continue;
    std::istringstream words(line.substr(11));
    for (std::string w; words >> w;) options.push_back(w);
  }
  return options;
}

TEST(Record, TheWindowsRecordingReplaysHeadlessToTheSameTrace) {
  RunDir dir;
  dir.Write("play.txt", kPlay);
  const auto at = [&](const char* name) { return (dir.path() / name).string(); };
  const int window = RunPiekarnia(
      {"--dir", dir.path().string(), "--seed", "3", "--script", at("play.txt"), "--record",
       at("recording.txt"), "--trace", at("window.jsonl"), "--trace-state"},
      {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
  ASSERT_EQ(window, 0);
  const std::string recording = dir.Read("recording.txt");
  const std::vector<std::string> options = HeaderOptions(recording);
  ASSERT_EQ(options.size(), 4u) << recording;
  EXPECT_EQ(options[1], "3");
  EXPECT_NE(recording.find("\n30 mouse 5 -3\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find("\n38 button left down\n"), std::string::npos) << recording;

  // In the same directory: the window's menu saved the settings it started with.
  std::vector<std::string> replay = {
      "--headless",        "--dir",   dir.path().string(), "--script",
      at("recording.txt"), "--trace", at("replay.jsonl"),  "--trace-state"};
  replay.insert(replay.end(), options.begin(), options.end());
  ASSERT_EQ(RunPiekarnia(replay), 0);

  const auto shown = support::Lines(dir.Read("window.jsonl"));
  const auto replayed = support::Lines(dir.Read("replay.jsonl"));
  ASSERT_GT(shown.size(), 50u);
  for (size_t i = 0; i < shown.size() && i < replayed.size(); ++i) {
    ASSERT_EQ(shown[i], replayed[i]) << "line " << i + 1;
  }
  EXPECT_EQ(shown.size(), replayed.size());
  EXPECT_NE(shown.back().find("\"why\":\"closing done\""), std::string::npos) << shown.back();
}

}  // namespace
}  // namespace replay_test
