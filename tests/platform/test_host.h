// A host driven by the test: virtual ticks, input events queued for given ticks,
// and counters of what the machine asked of it.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/dos/keyboard.h"
#include "platform/dos/timer.h"
#include "platform/host/host.h"

namespace platform_test {

class NullAudio : public host::AudioOut {
 public:
  void Write(std::span<const int16_t>, int) override {}
};

class TestHost : public host::CombinedHost {
 public:
  uint64_t Ticks() override { return ticks; }
  double Seconds() override { return static_cast<double>(ticks) * dos::kSecondsPerTick; }
  void IdleUntilNextTick() override {
    ++ticks;
    ++idles;
  }
  void PollEvents(std::vector<host::InputEvent>& out) override {
    ++pumps;
    while (!pending.empty() && pending.front().first <= ticks) {
      out.push_back(pending.front().second);
      pending.erase(pending.begin());
    }
  }
  bool PresentDue() override { return true; }
  void Present(const host::Frame&) override { ++presents; }
  host::AudioOut& audio() override { return audio_; }
  void ShowFatal(std::string_view message) override { fatal = message; }

  // The event reaches the machine at the first pump at or after that tick.
  void Queue(uint64_t tick, host::InputEvent e) { pending.emplace_back(tick, e); }
  void QueueKey(uint64_t tick, dos::KeyCode key) {
    host::InputEvent down;
    down.kind = host::InputEvent::Kind::KeyDown;
    down.key = key;
    host::InputEvent up = down;
    up.kind = host::InputEvent::Kind::KeyUp;
    Queue(tick, down);
    Queue(tick, up);
  }

  uint64_t ticks = 0;
  int idles = 0;
  int pumps = 0;
  int presents = 0;
  std::string fatal;
  std::vector<std::pair<uint64_t, host::InputEvent>> pending;

 private:
  NullAudio audio_;
};

inline std::filesystem::path FreshDir(const std::string& name) {
  // ctest runs every test as its own process, several at once: each gets its own dir.
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string unique = std::string(test ? test->test_suite_name() : "") + "." +
                             (test ? test->name() : "") + "." + std::to_string(getpid());
  const auto dir = std::filesystem::path(testing::TempDir()) / ("platform_" + name + "_" + unique);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace platform_test
