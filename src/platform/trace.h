// The trace: JSON Lines of what the game did, for tests, benchmarks and people.
// Without --trace it is disabled and Emit returns at once; the trace never changes
// behaviour.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// One value of an event: a number (whole numbers are written without a decimal
// point), a bool, a string or an array of numbers.
class TraceValue {
 public:
  TraceValue(double v) : v_(v) {}
  TraceValue(float v) : v_(static_cast<double>(v)) {}
  TraceValue(int v) : v_(static_cast<double>(v)) {}
  TraceValue(long v) : v_(static_cast<double>(v)) {}
  TraceValue(long long v) : v_(static_cast<double>(v)) {}
  TraceValue(unsigned v) : v_(static_cast<double>(v)) {}
  TraceValue(unsigned long v) : v_(static_cast<double>(v)) {}
  TraceValue(unsigned long long v) : v_(static_cast<double>(v)) {}
  TraceValue(bool v) : v_(v) {}
  TraceValue(std::string_view v) : v_(std::string(v)) {}
  TraceValue(const char* v) : v_(std::string(v)) {}
  TraceValue(std::string v) : v_(std::move(v)) {}
  TraceValue(std::vector<double> v) : v_(std::move(v)) {}

  const auto& value() const { return v_; }

 private:
  std::variant<double, bool, std::string, std::vector<double>> v_;
};

struct TraceField {
  std::string_view key;
  TraceValue value;
};

// One event as its JSON line (with the newline); what Emit writes.
std::string TraceLine(uint64_t tick, std::string_view ev,
                      const std::vector<std::pair<std::string_view, const TraceValue*>>& fields);

class Trace {
 public:
  Trace() = default;
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  // Starts writing to the file; throws UsageError when it cannot be created.
  void Open(const std::filesystem::path& path);
  bool enabled() const { return out_ != nullptr; }

  // The "tick" of every event: ticks since program start.
  void SetTickSource(std::function<uint64_t()> ticks) { ticks_ = std::move(ticks); }

  // Writes {"tick":T,"ev":EV, fields...} as one line.
  void Emit(std::string_view ev, std::initializer_list<TraceField> fields = {});
  // The same with fields built at run time (used by the step event's state dump).
  void Emit(std::string_view ev, const std::vector<std::pair<std::string, TraceValue>>& fields);

  // Writes what is buffered to the file.
  void Flush();
  // Writes the rest and closes the file (RunToEnd does it at the end of a run).
  // Returns "" when every line reached the file, else one line naming the file and
  // the first failure ("trace.jsonl: cannot write: No space left on device").
  std::string Close();

  // How much of a path a message quotes.
  static constexpr size_t kPathChars = 200;

 private:
  void Write(const std::string& line);
  void Failed();

  std::FILE* out_ = nullptr;
  std::filesystem::path path_;
  std::string error_;
  std::function<uint64_t()> ticks_;
};

}  // namespace platform
