// Reading the trace's JSON lines in tests: the value of one key of a line, the lines
// of a file, and the events of one kind. Shared by the test folders that run the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trace_test {

// Whether the line has the key.
bool Has(const std::string& json, std::string_view key);
// The key's string value, unescaped; empty when it is missing or not a string.
std::string Str(const std::string& json, std::string_view key);
// The key's number (true 1, false 0); nothing when the key is missing.
std::optional<double> Num(const std::string& json, std::string_view key);
// The key's array of numbers; empty when it is missing or not an array.
std::vector<double> Arr(const std::string& json, std::string_view key);

// A whole file's bytes (empty when it cannot be read).
std::string ReadFile(const std::filesystem::path& path);
// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

// The events of one kind, optionally with a given "name".
template <class Event>
std::vector<Event> Only(const std::vector<Event>& events, std::string_view ev,
                        std::string_view name = {}) {
  std::vector<Event> out;
  for (const auto& e : events) {
    if (e.ev == ev && (name.empty() || e.Str("name") == name)) out.push_back(e);
  }
  return out;
}

// The tick of the scene's nth begin or end; -1 when it is not there.
template <class Event>
int64_t SceneTick(const std::vector<Event>& events, std::string_view name, std::string_view phase,
                  size_t nth = 0) {
  for (const auto& e : Only(events, "scene", name)) {
    if (e.Str("phase") == phase && nth-- == 0) return static_cast<int64_t>(e.tick);
  }
  return -1;
}

}  // namespace trace_test
