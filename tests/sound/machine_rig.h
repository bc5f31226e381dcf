// A whole emulated machine for the driver and clip player tests: a host whose clock
// the test moves, the BLASTER value of the case, a run directory of its own, and a
// recorder that can be laid over the port space to see every In and Out.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "card_rig.h"
#include "platform/host/host.h"
#include "platform/hw/port_bus.h"
#include "platform/machine.h"
#include "platform/options.h"

namespace sound_test {

class TestHost : public host::CombinedHost {
 public:
  static constexpr double kTicksPerSecond = 1193182.0 / 65536.0;
  uint64_t Ticks() override { return static_cast<uint64_t>(seconds * kTicksPerSecond); }
  double Seconds() override { return seconds; }
  void IdleUntilNextTick() override {
    seconds = (std::floor(seconds * kTicksPerSecond) + 1) / kTicksPerSecond;
  }
  void PollEvents(std::vector<host::InputEvent>&) override {}
  bool PresentDue() override { return false; }
  void Present(const host::Frame&) override {}
  host::AudioOut& audio() override { return audio_out; }
  void ShowFatal(std::string_view) override {}

  double seconds = 0;
  CaptureAudio audio_out;
};

// Answers every port it covers with `answer` and keeps what it saw.
class PortRecorder : public hw::PortDevice {
 public:
  uint8_t In(uint16_t port) override {
    reads.push_back(port);
    return answer;
  }
  void Out(uint16_t port, uint8_t value) override { writes.emplace_back(port, value); }

  uint8_t answer = 0x00;
  std::vector<uint16_t> reads;
  std::vector<std::pair<uint16_t, uint8_t>> writes;
};

using Writes = std::vector<std::pair<uint16_t, uint8_t>>;

inline std::filesystem::path FreshDir(const std::string& name) {
  // ctest runs every test as its own process, several at once: each gets its own dir.
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string unique = std::string(test ? test->test_suite_name() : "") + "." +
                             (test ? test->name() : "") + "." + std::to_string(getpid());
  const auto dir = std::filesystem::path(testing::TempDir()) / ("sound_" + name + "_" + unique);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "dane");
  return dir;
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

struct MachineRig {
  // blaster: the environment's BLASTER value; nullopt for none, which the machine
  // gives the game only with --no-sound (otherwise it stands in a default card).
  explicit MachineRig(std::optional<std::string> blaster, const std::string& name = "rig")
      : dir(FreshDir(name)), trace_path(dir / "trace.jsonl") {
    if (blaster) {
      setenv("BLASTER", blaster->c_str(), 1);
    } else {
      unsetenv("BLASTER");
      options.no_sound = true;
    }
    options.headless = true;
    options.dir = dir;
    options.trace = trace_path;
    machine = std::make_unique<platform::Machine>(options, host);
  }
  // Lays the recorder over every port: from now on it sees all I/O.
  PortRecorder& Record() {
    machine->ports().Register(0x0000, 0xFFFF, &recorder);
    return recorder;
  }
  // The trace so far (closes the machine, which flushes it).
  std::string FinishTrace() {
    machine.reset();
    return ReadText(trace_path);
  }
  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path dir;
  std::filesystem::path trace_path;
  TestHost host;
  platform::Options options;
  PortRecorder recorder;
  std::unique_ptr<platform::Machine> machine;
};

}  // namespace sound_test
