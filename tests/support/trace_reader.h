// Reading the trace's JSON Lines in tests: the value of one key of a line, a trace's
// events, the events of one kind, a scene's tick.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// Whether the line has the key.
bool Has(const std::string& json, std::string_view key);
// The raw text of the key's value ("-40", "\"dane/tlo.pcx\"", "[1,2]"); "" if absent.
std::string Raw(const std::string& json, std::string_view key);
// The key's string value, unescaped; empty when it is missing or not a string.
std::string Str(const std::string& json, std::string_view key);
// The key's number (true 1, false 0); nothing when the key is missing.
std::optional<double> Num(const std::string& json, std::string_view key);
// The key's array of numbers; empty when it is missing or not an array.
std::vector<double> Arr(const std::string& json, std::string_view key);

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

// One line of the trace.
struct Event {
  int64_t tick = 0;
  std::string ev;
  std::string json;

  bool Has(std::string_view key) const { return support::Has(json, key); }
  std::string Raw(std::string_view key) const { return support::Raw(json, key); }
  std::string Str(std::string_view key) const { return support::Str(json, key); }
  // `missing` when the key is not there.
  double Num(std::string_view key, double missing = std::nan("")) const {
    return support::Num(json, key).value_or(missing);
  }
  std::vector<double> Arr(std::string_view key) const { return support::Arr(json, key); }
};

std::vector<Event> ParseTrace(const std::string& jsonl);
std::vector<Event> ReadTrace(const std::filesystem::path& path);

// The events of one kind, optionally with a given "name".
std::vector<Event> Only(const std::vector<Event>& events, std::string_view ev,
                        std::string_view name = {});
// The tick of the scene's nth begin or end; -1 when it is not there.
int64_t SceneTick(const std::vector<Event>& events, std::string_view name, std::string_view phase,
                  size_t nth = 0);

}  // namespace support
