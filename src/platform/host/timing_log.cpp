#include "platform/host/timing_log.h"

#include <chrono>
#include <cstdlib>

namespace host {

std::unique_ptr<TimingLog> TimingLog::FromEnvironment() {
  const char* path = std::getenv("PIEKARNIA_TIMING");
  if (path == nullptr || *path == '\0') return nullptr;
  std::FILE* file = std::fopen(path, "w");
  if (file == nullptr) return nullptr;
  return std::make_unique<TimingLog>(file);
}

void TimingLog::SetClock(uint64_t origin_count, double count_per_second) {
  origin_count_ = origin_count;
  count_per_second_ = count_per_second;
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  Line("origin", std::chrono::duration<double>(since_epoch).count(), 0);
}

TimingLog::~TimingLog() { std::fclose(file_); }

void TimingLog::Line(const char* what, double a, double b) {
  std::fprintf(file_, "%s %.6f %.6f\n", what, a, b);
  std::fflush(file_);
}

}  // namespace host
