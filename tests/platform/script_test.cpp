#include "platform/script.h"

#include <gtest/gtest.h>

#include "platform/dos/keyboard.h"
#include "platform/stop.h"

namespace platform_test {
namespace {

using Kind = host::InputEvent::Kind;

TEST(ScriptTest, ParsesEveryEventKind) {
  const auto script = platform::ParseScript(
      "# a replay\n"
      "\n"
      "0 press Enter\n"
      "  5 down Right   # held\r\n"
      "14 up Right\n"
      "14 mouse -3 7\n"
      "20 button right down\n"
      "21 button left up\n"
      "22 press m\n"
      "23 button middle down\n",
      "s.txt");
  const auto& ev = script.events;
  ASSERT_EQ(ev.size(), 10u);
  const struct {
    uint64_t tick;
    Kind kind;
  } expected[] = {{0, Kind::KeyDown},      {0, Kind::KeyUp},        {5, Kind::KeyDown},
                  {14, Kind::KeyUp},       {14, Kind::MouseMotion}, {20, Kind::MouseButton},
                  {21, Kind::MouseButton}, {22, Kind::KeyDown},     {22, Kind::KeyUp},
                  {23, Kind::MouseButton}};
  for (size_t i = 0; i < ev.size(); ++i) {
    EXPECT_EQ(ev[i].tick, expected[i].tick) << i;
    EXPECT_EQ(ev[i].event.kind, expected[i].kind) << i;
  }
  EXPECT_EQ(ev[0].event.key, (dos::KeyCode{13, 0x1C}));
  EXPECT_EQ(ev[3].event.key.scan, 0x4D);
  EXPECT_EQ(ev[4].event.dx, -3);
  EXPECT_EQ(ev[4].event.dy, 7);
  EXPECT_EQ(ev[5].event.button, 1);
  EXPECT_TRUE(ev[5].event.down);
  EXPECT_EQ(ev[6].event.button, 0);
  EXPECT_FALSE(ev[6].event.down);
  EXPECT_EQ(ev[7].event.key, (dos::KeyCode{109, 0x32}));
  EXPECT_EQ(ev[9].event.button, 2);
  EXPECT_EQ(script.last_tick(), 23u);
  EXPECT_TRUE(platform::ParseScript("# nothing\n\n", "s").events.empty());
  // A byte-order mark before the first line is skipped.
  EXPECT_EQ(platform::ParseScript("\xEF\xBB\xBF"
                                  "3 press a\n",
                                  "s")
                .last_tick(),
            3u);
}

TEST(ScriptTest, BadLinesNameTheLineAndWhatWasExpected) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"0 press Enter\n\n# x\n\n\n\n7 press Foo\n",
       "script.txt, line 7: expected a key name, found 'Foo'"},
      {"x press Enter\n", "script.txt, line 1: expected a tick number, found 'x'"},
      {"-1 press Enter\n", "script.txt, line 1: expected a tick number, found '-1'"},
      {"3 jump Enter\n",
       "script.txt, line 1: expected press, down, up, mouse or button, found 'jump'"},
      {"3\n",
       "script.txt, line 1: expected press, down, up, mouse or button, found the end of the line"},
      {"3 press\n", "script.txt, line 1: expected a key name, found the end of the line"},
      {"3 press enter\n", "script.txt, line 1: expected a key name, found 'enter'"},
      {"3 press Enter Esc\n", "script.txt, line 1: expected the end of the line, found 'Esc'"},
      {"3 mouse 1\n", "script.txt, line 1: expected a mouse motion DY, found the end of the line"},
      {"3 mouse 1.5 2\n", "script.txt, line 1: expected a mouse motion DX, found '1.5'"},
      {"3 button centre down\n",
       "script.txt, line 1: expected left, right or middle, found 'centre'"},
      {"3 press 300/2\n", "script.txt, line 1: expected a key name, found '300/2'"},
      {"3 press 33/\n", "script.txt, line 1: expected a key name, found '33/'"},
      {"3 button left pressed\n", "script.txt, line 1: expected down or up, found 'pressed'"},
      {"5 press a\n4 press b\n",
       "script.txt, line 2: tick 4 comes before tick 5 of an earlier line"},
      {"11011281 press a\n",
       "script.txt, line 1: tick 11011281 is past the last tick a script may name, 11011280 (a "
       "week)"},
      {"18446744073709551615 press a\n",
       "script.txt, line 1: tick 18446744073709551615 is past the last tick a script may name, "
       "11011280 (a week)"},
      {"3 press \x1b]0;pwned\x07\n",
       "script.txt, line 1: expected a key name, found '\\x1b]0;pwned\\x07'"},
  };
  for (const auto& c : cases) {
    try {
      platform::ParseScript(c.text, "script.txt");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const platform::UsageError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  EXPECT_THROW(platform::LoadScript("/nonexistent/script.txt"), platform::UsageError);
}

// Every key the hosts can deliver has a name that reads back as that key, so that a
// recording can say any key a person pressed.
TEST(ScriptTest, EveryKeyHasANameThatReadsBack) {
  std::vector<dos::KeyCode> keys = {{33, 0x02}, {0, 0x0F}, {200, 0x7F}};
  for (const host::PcKey& k : host::kPcKeys) {
    keys.push_back(k.code(false));
    keys.push_back(k.code(true));
  }
  for (const dos::KeyCode key : keys) {
    const std::string name = dos::KeyName(key);
    const auto back = dos::KeyFromName(name);
    ASSERT_TRUE(back) << name;
    EXPECT_EQ(*back, key) << name;
  }
  EXPECT_EQ(dos::KeyName({13, 0x1C}), "Enter");
  EXPECT_EQ(dos::KeyName({0, 0x4B}), "Left");
  EXPECT_EQ(dos::KeyName({77, 0x32}), "M");
  EXPECT_EQ(dos::KeyName({',', 0x33}), ",");
  EXPECT_EQ(dos::KeyName({33, 0x02}), "33/2");  // Shift+1
}

}  // namespace
}  // namespace platform_test
