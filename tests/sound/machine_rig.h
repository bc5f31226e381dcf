// A whole emulated machine for the driver and clip player tests: the scripted host of
// tests/support, whose clock the test moves, the BLASTER value of the case, a run
// directory of its own, and a recorder that can be laid over the port space to see
// every In and Out.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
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
#include "run_dir.h"
#include "scripted_host.h"

namespace sound_test {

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

inline int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

struct MachineRig {
  // blaster: the environment's BLASTER value; nullopt for none, which the machine
  // gives the game only with --no-sound (otherwise it stands in a default card).
  explicit MachineRig(std::optional<std::string> blaster)
      : dir(run.path()), trace_path(dir / "trace.jsonl") {
    std::filesystem::create_directories(dir / "dane");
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
    return support::ReadFile(trace_path);
  }
  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    run.Write(name, std::string(bytes.begin(), bytes.end()));
  }

  support::RunDir run;
  std::filesystem::path dir;
  std::filesystem::path trace_path;
  support::ScriptedHost host;
  platform::Options options;
  PortRecorder recorder;
  std::unique_ptr<platform::Machine> machine;
};

}  // namespace sound_test
