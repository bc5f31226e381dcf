#include "platform/machine.h"

#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <memory>

#include "platform/dos/keyboard.h"
#include "platform/hw/port_bus.h"
#include "platform/kit/kit.h"
#include "platform/run.h"
#include "platform/stop.h"
#include "run_dir.h"
#include "scripted_host.h"

namespace platform_test {
namespace {

// A PNG file as 8-bit RGB, row by row; empty (width 0) when it cannot be read.
struct RgbPicture {
  unsigned width = 0, height = 0;
  std::vector<uint8_t> rgb;
};
RgbPicture ReadPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return {};
  image.format = PNG_FORMAT_RGB;
  RgbPicture picture{image.width, image.height, std::vector<uint8_t>(PNG_IMAGE_SIZE(image))};
  if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) return {};
  return picture;
}

class MachineTest : public testing::Test {
 protected:
  MachineTest() {
    options_.headless = true;
    options_.dir = run_.path();
    options_.seed = 7;
  }
  platform::Machine& Start() {
    machine_ = std::make_unique<platform::Machine>(options_, host_);
    return *machine_;
  }
  int Run(const std::function<void(platform::Machine&)>& program) {
    auto& m = Start();
    return platform::RunToEnd(m, host_, [&] { program(m); });
  }
  support::RunDir run_;
  support::ScriptedHost host_;
  platform::Options options_;
  std::unique_ptr<platform::Machine> machine_;
};

TEST_F(MachineTest, IdlesAfterPollsPerTickPollsWithoutChange) {
  options_.polls_per_tick = 10;
  auto& m = Start();
  m.Timer();  // the first poll starts the clock: a change
  for (int i = 0; i < 9; ++i) m.Timer();
  EXPECT_EQ(host_.Ticks(), 0u);  // a short run of polls never moves time
  m.Timer();
  EXPECT_EQ(host_.Ticks(), 1u);
  EXPECT_EQ(host_.idles, 1);
  m.Timer();  // sees the new tick: a change, the count starts again
  for (int i = 0; i < 9; ++i) m.PollKey();
  EXPECT_EQ(host_.Ticks(), 1u);
  m.PollKey();
  EXPECT_EQ(host_.Ticks(), 2u);
}

TEST_F(MachineTest, TakingAKeyCountsAsAChange) {
  options_.polls_per_tick = 4;
  for (int i = 0; i < 3; ++i) host_.QueueKey(0, *dos::KeyFromName("a"));
  auto& m = Start();
  m.Timer();
  for (int i = 0; i < 3; ++i) {
    m.Timer();
    m.Timer();
    EXPECT_EQ(m.PollKey(), "a");
  }
  EXPECT_EQ(host_.Ticks(), 0u);
  for (int i = 0; i < 4; ++i) m.Timer();
  EXPECT_EQ(host_.Ticks(), 1u);
}

// Host input is taken once a tick and once after each idle wake (an event ends the
// host's wait), never while the game polls in between.
TEST_F(MachineTest, HostEventsArePumpedAtTicksAndWakesNotOnEveryPoll) {
  options_.polls_per_tick = 1000000;
  auto& m = Start();
  for (int i = 0; i < 6400; ++i) m.Timer();
  EXPECT_EQ(host_.pumps, 1);
  host_.SetTicks(1);
  for (int i = 0; i < 6400; ++i) m.Timer();
  EXPECT_EQ(host_.pumps, 2);

  options_.polls_per_tick = 10;
  host_ = support::ScriptedHost();
  auto& idling = Start();
  int polls = 0;
  while (host_.idles < 10) {  // each idle ends at a new tick
    idling.Timer();
    ++polls;
  }
  EXPECT_EQ(polls, 10 * 11);  // the tick's first poll, then ten without change
  EXPECT_EQ(host_.pumps, 10);
}

// What the game drew is shown before the host sleeps, not a tick later.
TEST_F(MachineTest, PresentsBeforeIdling) {
  options_.polls_per_tick = 10;
  auto& m = Start();
  m.Timer();
  m.kit().SetMode320x200();
  const int before = host_.presents;
  m.kit().FillRect(1, 5, 0, 0, 10, 10);
  while (host_.idles == 0) m.Timer();
  EXPECT_EQ(host_.presents, before + 1);
  EXPECT_EQ(host_.last_frame[0], 5);
}

TEST_F(MachineTest, PresentsTheShownPageOnceItChanged) {
  auto& m = Start();
  m.Timer();
  const int before = host_.presents;
  m.kit().SetMode320x200();
  m.kit().FillRect(1, 5, 0, 0, 10, 10);
  host_.SetTicks(1);
  m.Timer();
  EXPECT_EQ(host_.presents, before + 1);
  host_.SetTicks(2);
  m.Timer();
  EXPECT_EQ(host_.presents, before + 1);
}

TEST_F(MachineTest, StopsAtMaxTicksAndOnWindowClose) {
  options_.max_ticks = 30;
  options_.trace = options_.dir / "trace.jsonl";
  EXPECT_EQ(Run([](platform::Machine& m) {
              for (;;) m.Timer();
            }),
            3);
  EXPECT_EQ(machine_->ticks(), 30u);
  EXPECT_NE(support::ReadFile(*options_.trace)
                .find("{\"tick\":30,\"ev\":\"end\",\"why\":\"max ticks\",\"status\":3}"),
            std::string::npos);

  host_ = support::ScriptedHost();
  host::InputEvent quit;
  quit.kind = host::InputEvent::Kind::Quit;
  host_.Queue(4, quit);
  EXPECT_EQ(Run([](platform::Machine& m) { m.WaitForKey(); }), 0);
  EXPECT_NE(support::ReadFile(*options_.trace).find("\"why\":\"window closed\",\"status\":0"),
            std::string::npos);
}

// The script's end is its last tick plus the tail, saturated: a tail to the end of
// the counter never ends the run (it did at once when the sum wrapped).
TEST_F(MachineTest, AScriptTailPastTheCounterNeverEndsTheRun) {
  support::WriteFile(options_.dir / "s.txt", "5 press a\n");
  options_.script = options_.dir / "s.txt";
  options_.tail_ticks = UINT64_MAX;
  options_.max_ticks = 40;
  options_.trace = options_.dir / "trace.jsonl";
  EXPECT_EQ(Run([](platform::Machine& m) {
              for (;;) m.Timer();
            }),
            3);
  EXPECT_NE(support::ReadFile(*options_.trace).find("\"why\":\"max ticks\""), std::string::npos);
}

TEST_F(MachineTest, BlasterAndTheCard) {
  struct Case {
    const char* env;  // nullptr: unset
    bool no_sound;
    std::string blaster;
    uint16_t card_port;  // 0: no card
  } cases[] = {
      {nullptr, false, "A220 I5 D1 T4", 0x220},
      {"A240 I7 D3 T6", false, "A240 I7 D3 T6", 0x240},
      {"a220 d1", false, "a220 d1", 0},
      {"A220 D5", false, "A220 D5", 0},
      {"A220 I5 D1 T4", true, "", 0},
      // Odd values: the card is where the game's driver will look for it.
      {"A220", false, "A220", 0x220},
      {"A240 DX", false, "A240 DX", 0x240},
      {"A2 D1", false, "A2 D1", 0},
  };
  for (const auto& c : cases) {
    if (c.env != nullptr)
      setenv("BLASTER", c.env, 1);
    else
      unsetenv("BLASTER");
    options_.no_sound = c.no_sound;
    auto& m = Start();
    EXPECT_EQ(m.GetEnv("BLASTER"), c.blaster);
    for (uint16_t base : {0x220, 0x240}) {
      // The DSP's read-status port: a card answers with bit 7 clear (no data).
      EXPECT_EQ(m.ports().In(base + 0x0E) == 0x7F, base == c.card_port) << c.blaster << " " << base;
    }
    machine_.reset();
  }
  unsetenv("BLASTER");
}

TEST_F(MachineTest, MouseDriverFollowsNoMouse) {
  EXPECT_EQ(Start().kit().DetectMouse(), 2);
  options_.no_mouse = true;
  EXPECT_EQ(Start().kit().DetectMouse(), 0);
}

TEST_F(MachineTest, ScreenshotAfterItsTickInTheDacColours) {
  const auto shot = options_.dir / "shot.png";
  options_.shots = {{3, shot}};
  auto& m = Start();
  m.kit().SetMode320x200();
  uint8_t dac[768] = {};
  dac[3 * 9 + 0] = 63, dac[3 * 9 + 1] = 32, dac[3 * 9 + 2] = 1;
  m.kit().SetPaletteRange(dac, 0, 255);
  m.kit().FillRect(1, 9, 0, 0, 319, 199);
  host_.SetTicks(3);
  m.Timer();
  EXPECT_FALSE(std::filesystem::exists(shot));
  host_.SetTicks(4);
  m.Timer();
  const RgbPicture png = ReadPng(shot);
  ASSERT_EQ(png.width, 320u);
  EXPECT_EQ(png.height, 200u);
  EXPECT_EQ(png.rgb[0], 255);
  EXPECT_EQ(png.rgb[1], 32 * 255 / 63);
  EXPECT_EQ(png.rgb[2], 4);
}

// F12: the shown screen in its DAC colours under a time-stamped name in the
// screenshot directory (made when missing), said on stderr and in the trace; one
// that cannot be written is reported and the game goes on. The pause of a window in
// the background shows in the trace.
TEST_F(MachineTest, ScreenshotsAndPausesAskedForByTheWindow) {
  using Kind = host::InputEvent::Kind;
  const auto event = [](Kind kind) {
    host::InputEvent e;
    e.kind = kind;
    return e;
  };
  const auto dir = options_.dir / "pictures" / "piekarnia";
  options_.screenshot_dir = dir;
  options_.trace = options_.dir / "trace.jsonl";
  host_.Queue(2, event(Kind::Screenshot));
  host_.Queue(2, event(Kind::Screenshot));
  host_.Queue(3, event(Kind::Paused));
  host_.Queue(3, event(Kind::Resumed));
  auto& m = Start();
  m.kit().SetMode320x200();
  uint8_t dac[768] = {};
  dac[3 * 9 + 0] = 63, dac[3 * 9 + 2] = 21;
  m.kit().SetPaletteRange(dac, 0, 255);
  m.kit().FillRect(1, 9, 0, 0, 319, 199);
  ::testing::internal::CaptureStderr();
  while (m.ticks() < 4) m.Timer();
  const std::string said = ::testing::internal::GetCapturedStderr();

  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 2u);  // two in one second: two names
  for (const auto& file : files) {
    EXPECT_TRUE(file.filename().string().starts_with("piekarnia-")) << file;
    EXPECT_EQ(file.extension(), ".png");
    EXPECT_NE(said.find("screenshot saved to " + file.string()), std::string::npos) << said;
    const RgbPicture png = ReadPng(file);
    ASSERT_EQ(png.width, 320u);
    EXPECT_EQ(png.rgb[0], 255);
    EXPECT_EQ(png.rgb[2], 21 * 255 / 63);
  }
  machine_.reset();
  const std::string trace = support::ReadFile(*options_.trace);
  EXPECT_NE(trace.find("\"ev\":\"screenshot\",\"file\":"), std::string::npos);
  EXPECT_NE(trace.find("{\"tick\":3,\"ev\":\"pause\"}"), std::string::npos) << trace;
  EXPECT_NE(trace.find("{\"tick\":3,\"ev\":\"resume\"}"), std::string::npos);

  // A file where the directory should be: reported, and the run goes on.
  host_ = support::ScriptedHost();
  support::WriteFile(options_.dir / "taken", "x");
  options_.screenshot_dir = options_.dir / "taken" / "piekarnia";
  host_.Queue(1, event(Kind::Screenshot));
  auto& again = Start();
  ::testing::internal::CaptureStderr();
  while (again.ticks() < 3) again.Timer();
  const std::string refused = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(refused.find("screenshot not saved: "), std::string::npos) << refused;
  EXPECT_NE(refused.find("taken"), std::string::npos) << refused;
}

TEST_F(MachineTest, ScriptedRunGivesTheSameTraceTwice) {
  const auto script = options_.dir / "script.txt";
  support::WriteFile(script,
                     "3 press Enter\n"
                     "10 down Right\n"
                     "25 up Right\n"
                     "40 press Esc\n");
  options_.script = script;
  options_.tail_ticks = 20;
  auto run = [&](const std::string& name) {
    host_ = support::ScriptedHost();
    options_.trace = options_.dir / name;
    testing::internal::CaptureStderr();
    const int status = Run([](platform::Machine& m) {
      for (;;) {
        m.WaitForKey();
        const std::string key = m.PollKey();
        if (key == "\r") m.Print("Enter at " + std::to_string(m.Timer()));
      }
    });
    EXPECT_EQ(status, 3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Enter at 43200.164062\n");  // Print says it there too
    machine_.reset();
    return support::ReadFile(*options_.trace);
  };
  const std::string first = run("a.jsonl");
  const std::string second = run("b.jsonl");
  EXPECT_EQ(first, second);
  EXPECT_EQ(
      first.find(
          "{\"tick\":0,\"ev\":\"start\",\"seed\":7,\"start_time\":43200,\"version\":\"1.0\"}\n"),
      0u);
  EXPECT_NE(first.find("{\"tick\":3,\"ev\":\"key\",\"ascii\":13,\"scan\":28}"), std::string::npos);
  EXPECT_NE(first.find("{\"tick\":3,\"ev\":\"message\",\"s\":\"Enter at 43200.164062\"}"),
            std::string::npos)
      << first;
  // Right held from 10 to 25: the press and repeats at 19, 21, 23; the key-up at 25
  // comes before that tick's repeat.
  auto right_at = [&](int tick) {
    return first.find("{\"tick\":" + std::to_string(tick) +
                      ",\"ev\":\"key\",\"ascii\":0,\"scan\":77}") != std::string::npos;
  };
  for (int tick : {10, 19, 21, 23}) EXPECT_TRUE(right_at(tick)) << tick;
  for (int tick : {11, 20, 25, 27}) EXPECT_FALSE(right_at(tick)) << tick;
  EXPECT_NE(first.find("{\"tick\":60,\"ev\":\"end\",\"why\":\"script exhausted\",\"status\":3}\n"),
            std::string::npos)
      << first;
}

// A recording holds the input where it took effect: input that comes in the middle of
// a tick waits for the next one, as a replay's events do, so that replaying the
// recording gives the recorded run's trace.
TEST_F(MachineTest, ARecordingReplaysTheRunItRecorded) {
  options_.max_ticks = 30;
  options_.record = options_.dir / "recording.txt";
  options_.trace = options_.dir / "recorded.jsonl";
  host_.QueueKey(3, *dos::KeyFromName("Enter"));  // at a tick's start
  host::InputEvent motion;
  motion.kind = host::InputEvent::Kind::MouseMotion;
  motion.dx = 4;
  motion.dy = -2;
  host_.Queue(5, motion);
  bool sent = false;
  auto program = [&](platform::Machine& m) {
    for (;;) {
      m.Timer();
      // In the middle of tick 8, a key the game takes only at tick 9.
      if (m.ticks() == 8 && !sent) {
        host_.QueueKey(0, {33, 0x02});
        sent = true;
      }
      const std::string key = m.PollKey();
      if (!key.empty()) m.Print("key at " + std::to_string(m.ticks()));
    }
  };
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run(program), 3);
  machine_.reset();
  const std::string recording = support::ReadFile(*options_.record);
  EXPECT_NE(recording.find("\n# options: --seed 7 --start-time 43200\n"), std::string::npos)
      << recording;
  EXPECT_NE(recording.find("\n3 down Enter\n3 up Enter\n5 mouse 4 -2\n9 down 33/2\n9 up 33/2\n"),
            std::string::npos)
      << recording;

  host_ = support::ScriptedHost();
  options_.record.reset();
  options_.script = options_.dir / "recording.txt";
  options_.trace = options_.dir / "replayed.jsonl";
  EXPECT_EQ(Run([](platform::Machine& m) {
              for (;;) {
                m.Timer();
                if (!m.PollKey().empty()) m.Print("key at " + std::to_string(m.ticks()));
              }
            }),
            3);
  machine_.reset();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "key at 3\nkey at 9\nkey at 3\nkey at 9\n");
  EXPECT_EQ(support::ReadFile(options_.dir / "recorded.jsonl"),
            support::ReadFile(options_.dir / "replayed.jsonl"));
}

}  // namespace
}  // namespace platform_test

namespace platform_test {
namespace {

// A printed message is on the screen as the BIOS writes it: at the text cursor, in
// colour 15, the next line below it; the screenshot shows it.
TEST_F(MachineTest, PrintedMessagesShowOnTheScreenLineByLine) {
  const auto shot = options_.dir / "message.png";
  options_.shots = {{0, shot}};
  auto& m = Start();
  m.kit().SetMode320x200();
  m.Print("B");
  m.Print("B");
  const auto glyph = [&](int y0) {
    int lit = 0;
    for (int y = y0; y < y0 + 8; ++y)
      for (int x = 0; x < 8; ++x) lit += m.kit().Pixel(0, x, y) == 15;
    return lit;
  };
  EXPECT_GT(glyph(0), 10);
  EXPECT_GT(glyph(8), 10);
  EXPECT_EQ(glyph(16), 0);
  while (m.ticks() < 2) m.Timer();
  const RgbPicture png = ReadPng(shot);
  ASSERT_EQ(png.width, 320u);
  int white = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) white += png.rgb[3 * (static_cast<size_t>(y) * 320 + x)] > 200;
  EXPECT_EQ(white, glyph(0));
}

}  // namespace
}  // namespace platform_test
