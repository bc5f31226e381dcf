// Opt-in timestamps for the benchmarks (bench/run). With PIEKARNIA_TIMING=FILE in
// the environment the window host writes one line per event, seconds on its own
// clock (the one its ticks count on); without it nothing is opened and each hook
// is one test of a null pointer.
//
//   origin W 0       the wall clock (seconds since 1970) at the host clock's 0
//   key S SCAN        a key-down taken from SDL
//   present S0 S1     a changed picture: Present called at S0, presented at S1
//   audio S0 S1       sound after silence: written at S0, its first sample taken
//                     by the device at S1
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

namespace host {

class TimingLog {
 public:
  // Null when PIEKARNIA_TIMING is unset or the file cannot be made.
  static std::unique_ptr<TimingLog> FromEnvironment();
  explicit TimingLog(std::FILE* file) : file_(file) {}
  ~TimingLog();
  TimingLog(const TimingLog&) = delete;
  TimingLog& operator=(const TimingLog&) = delete;

  // The host's clock: performance-counter value at its start and counts a second.
  // Called at that start; writes the origin line.
  void SetClock(uint64_t origin_count, double count_per_second);
  double SecondsAt(uint64_t count) const {
    return static_cast<double>(static_cast<int64_t>(count - origin_count_)) / count_per_second_;
  }
  void Line(const char* what, double a, double b);

 private:
  std::FILE* file_;
  uint64_t origin_count_ = 0;
  double count_per_second_ = 1;
};

}  // namespace host
