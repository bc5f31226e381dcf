#include "platform/dos/keyboard.h"

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "run_dir.h"
#include "scripted_host.h"

namespace platform_test {
namespace {

using dos::KeyCode;
using dos::KeyFromName;

TEST(KeyFromNameTest, Names) {
  const struct {
    const char* name;
    KeyCode code;
  } cases[] = {
      {"Enter", {13, 0x1C}},
      {"Esc", {27, 0x01}},
      {"Space", {32, 0x39}},
      {"Up", {0, 0x48}},
      {"Down", {0, 0x50}},
      {"Left", {0, 0x4B}},
      {"Right", {0, 0x4D}},
      {"Backspace", {8, 0x0E}},
      {"Tab", {9, 0x0F}},
      {"F1", {0, 0x3B}},
      {"F10", {0, 0x44}},
      {"F12", {0, 0x86}},
      {"1", {'1', 0x02}},
      {"0", {'0', 0x0B}},
      {"m", {109, 0x32}},
      {"M", {77, 0x32}},
      {"a", {'a', 0x1E}},
      {"Z", {'Z', 0x2C}},
      // The rest of the PC key table by its names, without Shift; any key as ASCII/SCAN.
      {"-", {'-', 0x0C}},
      {"Home", {0, 0x47}},
      {"KP/", {'/', 0x35}},
      {"KP5", {0, 0x4C}},
      {"33/2", {33, 0x02}},
      {"0/15", {0, 0x0F}},
  };
  for (const auto& c : cases) {
    const auto code = KeyFromName(c.name);
    ASSERT_TRUE(code) << c.name;
    EXPECT_EQ(*code, c.code) << c.name;
  }
  for (const char* bad : {"", "Foo", "enter", "F13", "mm", "!", "/2", "33/", "256/1", "1/2/3"})
    EXPECT_FALSE(KeyFromName(bad)) << bad;
}

TEST(KeyboardTest, QueueKeepsOrderAndDropsTheSixteenthKey) {
  dos::Keyboard kb;
  for (int i = 0; i < 16; ++i) {
    kb.KeyDown({static_cast<uint8_t>('a' + i), static_cast<uint8_t>(i + 1)}, 0);
    kb.KeyUp(static_cast<uint8_t>(i + 1));
  }
  EXPECT_EQ(kb.presses(), 16u);  // the dropped key was still pressed
  for (int i = 0; i < 15; ++i) EXPECT_EQ(kb.Take()->ascii, 'a' + i);
  EXPECT_FALSE(kb.Take());
  EXPECT_TRUE(kb.empty());
}

TEST(KeyboardTest, TypematicRepeatOnTheClock) {
  dos::Keyboard kb;
  const KeyCode right{0, 0x4D};
  kb.KeyDown(right, 10);
  std::vector<uint64_t> press_ticks;
  uint64_t presses = kb.presses();
  for (uint64_t t = 10; t <= 30; ++t) {
    if (t == 26) kb.KeyUp(right.scan);
    kb.OnTick(t);
    if (kb.presses() != presses) press_ticks.push_back(t);
    presses = kb.presses();
  }
  EXPECT_EQ(press_ticks, (std::vector<uint64_t>{19, 21, 23, 25}));
  int queued = 0;
  while (kb.Take()) ++queued;
  EXPECT_EQ(queued, 5);
}

TEST(KeyboardTest, HostRepeatOfTheHeldKeyIsIgnored) {
  dos::Keyboard kb;
  kb.KeyDown({'a', 0x1E}, 0);
  kb.KeyDown({'a', 0x1E}, 1);
  EXPECT_EQ(kb.presses(), 1u);
  kb.KeyDown({'b', 0x30}, 2);  // the new key takes over the repeat
  kb.OnTick(10);
  EXPECT_EQ(kb.presses(), 2u);
  kb.OnTick(11);
  EXPECT_EQ(kb.presses(), 3u);
}

class MachineKeysTest : public testing::Test {
 protected:
  MachineKeysTest() {
    options_.headless = true;
    options_.dir = run_.path();
    options_.trace = options_.dir / "trace.jsonl";
  }
  platform::Machine& Start() {
    machine_ = std::make_unique<platform::Machine>(options_, host_);
    return *machine_;
  }
  support::RunDir run_;
  support::ScriptedHost host_;
  platform::Options options_;
  std::unique_ptr<platform::Machine> machine_;
};

TEST_F(MachineKeysTest, PollKeyForms) {
  host_.QueueKey(0, *KeyFromName("Enter"));
  host_.QueueKey(0, *KeyFromName("Right"));
  host_.QueueKey(0, *KeyFromName("M"));
  auto& m = Start();
  EXPECT_EQ(m.PollKey(), "\r");
  EXPECT_EQ(m.PollKey(), std::string("\0M", 2));
  EXPECT_EQ(m.PollKey(), "M");
  EXPECT_EQ(m.PollKey(), "");
  machine_.reset();
  const std::string trace = support::ReadFile(options_.dir / "trace.jsonl");
  EXPECT_NE(trace.find("\"ev\":\"key\",\"ascii\":13,\"scan\":28"), std::string::npos) << trace;
  EXPECT_NE(trace.find("\"ev\":\"key\",\"ascii\":0,\"scan\":77"), std::string::npos) << trace;
}

TEST_F(MachineKeysTest, WaitForKeyEndsOnANewPressAndLeavesTheKeysQueued) {
  host_.QueueKey(0, *KeyFromName("a"));
  host_.QueueKey(5, *KeyFromName("b"));
  auto& m = Start();
  m.Timer();  // 'a' is in the queue before the wait
  m.WaitForKey();
  EXPECT_EQ(m.ticks(), 5u);  // 'a' did not end it
  EXPECT_EQ(m.PollKey(), "a");
  EXPECT_EQ(m.PollKey(), "b");
  EXPECT_EQ(m.PollKey(), "");
}

TEST_F(MachineKeysTest, HeldKeyRepeatEndsAWait) {
  host::InputEvent down;
  down.kind = host::InputEvent::Kind::KeyDown;
  down.key = *KeyFromName("Space");
  host_.Queue(2, down);
  auto& m = Start();
  m.WaitForKey();
  EXPECT_EQ(m.ticks(), 2u);
  m.WaitForKey();
  EXPECT_EQ(m.ticks(), 11u);  // the first repeat
  m.WaitForKey();
  EXPECT_EQ(m.ticks(), 13u);
}

}  // namespace
}  // namespace platform_test
