#include "platform/options.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/stop.h"

namespace platform_test {
namespace {

platform::Options Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "piekarnia");
  return platform::ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(OptionsTest, Defaults) {
  const auto o = Parse({});
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.seed);
  EXPECT_EQ(o.start_time, 43200.0);
  EXPECT_EQ(o.polls_per_tick, 500);
  EXPECT_EQ(o.tail_ticks, 1000u);
  EXPECT_EQ(o.scaling, host::Scaling::kAuto);
  EXPECT_EQ(o.scale, 0);
  EXPECT_EQ(o.dir, ".");
  EXPECT_FALSE(o.dir_given);
  EXPECT_FALSE(o.no_gamepad);
  EXPECT_FALSE(o.no_pause_when_inactive);
  EXPECT_FALSE(o.screenshot_dir);
  EXPECT_TRUE(platform::HostSettingsOf(o).pause_when_inactive);
}

TEST(OptionsTest, EveryOption) {
  const auto o = Parse({"--headless",
                        "--script",
                        "s.txt",
                        "--trace=t.jsonl",
                        "--trace-state",
                        "--seed",
                        "42",
                        "--start-time",
                        "86399.5",
                        "--max-ticks",
                        "900",
                        "--shot",
                        "10:a.png",
                        "--shot=5:b.png",
                        "--wav",
                        "o.wav",
                        "--dir",
                        "game",
                        "--no-sound",
                        "--no-mouse",
                        "--no-gamepad",
                        "--no-pause-when-inactive",
                        "--screenshot-dir",
                        "pictures",
                        "--polls-per-tick",
                        "7",
                        "--tail-ticks",
                        "0",
                        "--fullscreen",
                        "--version",
                        "--help"});
  EXPECT_TRUE(o.headless && o.trace_state && o.no_sound && o.no_mouse && o.no_gamepad &&
              o.no_pause_when_inactive && o.fullscreen && o.show_version && o.show_help &&
              o.dir_given);
  EXPECT_FALSE(platform::HostSettingsOf(o).pause_when_inactive);
  EXPECT_EQ(*o.screenshot_dir, "pictures");
  EXPECT_EQ(*o.script, "s.txt");
  EXPECT_EQ(*o.trace, "t.jsonl");
  EXPECT_EQ(*o.seed, 42u);
  EXPECT_EQ(o.start_time, 86399.5);
  EXPECT_EQ(*o.max_ticks, 900u);
  ASSERT_EQ(o.shots.size(), 2u);
  EXPECT_EQ(o.shots[0].first, 10u);
  EXPECT_EQ(o.shots[0].second, "a.png");
  EXPECT_EQ(o.shots[1].first, 5u);
  EXPECT_EQ(*o.wav, "o.wav");
  EXPECT_EQ(o.dir, "game");
  EXPECT_EQ(o.polls_per_tick, 7);
  EXPECT_EQ(o.tail_ticks, 0u);
  EXPECT_EQ(*Parse({"--record", "r.txt"}).record, "r.txt");
}

TEST(OptionsTest, ScalingModesAndStartingScaleReachTheHost) {
  const struct {
    std::vector<const char*> args;
    host::Scaling scaling;
    int scale;
  } cases[] = {
      {{"--scaling", "auto"}, host::Scaling::kAuto, 0},
      {{"--scaling", "integer", "--scale", "1"}, host::Scaling::kInteger, 1},
      {{"--scaling=sharp", "--scale=8"}, host::Scaling::kSharp, 8},
      {{"--scaling", "smooth", "--scale", "3"}, host::Scaling::kSmooth, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const host::HostSettings settings = platform::HostSettingsOf(Parse(c.args));
    EXPECT_EQ(settings.scaling, c.scaling);
    EXPECT_EQ(settings.scale, c.scale);
  }
  const std::string help = platform::HelpText();
  EXPECT_NE(help.find("--scaling MODE"), std::string::npos);
  EXPECT_NE(help.find("--scale N"), std::string::npos);
}

TEST(OptionsTest, BadOptionsAreUsageErrors) {
  const struct {
    std::vector<const char*> args;
    const char* message;
  } cases[] = {
      {{"--colour"}, "unknown option '--colour'"},
      {{"extra"}, "unexpected argument 'extra'"},
      {{"--script"}, "--script: missing value"},
      {{"--seed", "x"}, "--seed: expected a whole number, found 'x'"},
      {{"--seed", "-1"}, "--seed: expected a whole number, found '-1'"},
      {{"--max-ticks", "10k"}, "--max-ticks: expected a whole number, found '10k'"},
      {{"--start-time", "86400"},
       "--start-time: expected seconds since midnight (0 to 86399), found '86400'"},
      {{"--start-time", "noon"},
       "--start-time: expected seconds since midnight (0 to 86399), found 'noon'"},
      {{"--shot", "a.png"}, "--shot: expected TICK:FILE.png, found 'a.png'"},
      {{"--shot", "x:a.png"}, "--shot: expected a whole number, found 'x'"},
      {{"--shot", "5:"}, "--shot: expected TICK:FILE.png, found '5:'"},
      {{"--polls-per-tick", "0"}, "--polls-per-tick: expected 1 to 100000, found '0'"},
      {{"--polls-per-tick", "100001"}, "--polls-per-tick: expected 1 to 100000, found '100001'"},
      {{"--scaling", "crisp"}, "--scaling: expected auto, integer, sharp or smooth, found 'crisp'"},
      {{"--scaling", "Smooth"},
       "--scaling: expected auto, integer, sharp or smooth, found 'Smooth'"},
      {{"--scaling"}, "--scaling: missing value"},
      {{"--scale", "0"}, "--scale: expected 1 to 8, found '0'"},
      {{"--scale", "9"}, "--scale: expected 1 to 8, found '9'"},
      {{"--scale", "x"}, "--scale: expected a whole number, found 'x'"},
      {{"--scale", "2.5"}, "--scale: expected a whole number, found '2.5'"},
      {{"--scale"}, "--scale: missing value"},
      {{"--max-ticks", "11011281"},
       "--max-ticks: expected at most 11011280 ticks (a week), found '11011281'"},
      {{"--tail-ticks", "18446744073709551615"},
       "--tail-ticks: expected at most 11011280 ticks (a week), found '18446744073709551615'"},
      {{"--shot", "99999999:a.png"},
       "--shot: expected at most 11011280 ticks (a week), found '99999999'"},
      {{"--seed", "12\x1b[2J\x01"}, "--seed: expected a whole number, found '12\\x1b[2J\\x01'"},
      {{"--seed", "123456789012345678901234567890123456789012345"},
       "--seed: expected a whole number, found '1234567890123456789012345678901234567890…'"},
      {{"--wat\xff\x0c"}, "unknown option '--wat\\xff\\x0c'"},
      {{"--headless=yes"}, "--headless: takes no value"},
      {{"--screenshot-dir", ""}, "--screenshot-dir: expected a directory, found \"\""},
      {{"--screenshot-dir"}, "--screenshot-dir: missing value"},
      {{"--headless", "--record", "r.txt"}, "--record: only in the window, not with --headless"},
  };
  for (const auto& c : cases) {
    try {
      Parse(c.args);
      ADD_FAILURE() << "accepted " << c.args[0];
    } catch (const platform::UsageError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(OptionsTest, HelpListsEveryOption) {
  const std::string help = platform::HelpText();
  for (const char* option :
       {"--headless", "--script", "--trace ", "--trace-state", "--seed", "--start-time",
        "--max-ticks", "--shot", "--wav", "--record", "--dir", "--no-sound", "--no-mouse", "--no-gamepad",
        "--no-pause-when-inactive", "--screenshot-dir",
        "--polls-per-tick", "--tail-ticks", "--fullscreen", "--version", "--help"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace platform_test
