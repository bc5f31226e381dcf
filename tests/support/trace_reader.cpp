#include "trace_reader.h"

#include <cstdlib>
#include <sstream>

#include "run_dir.h"

namespace support {
namespace {

size_t ValueStart(const std::string& json, std::string_view key) {
  std::string needle(1, '"');
  needle.append(key);
  needle.append("\":");
  const size_t at = json.find(needle);
  return at == std::string::npos ? std::string::npos : at + needle.size();
}

}  // namespace

bool Has(const std::string& json, std::string_view key) {
  return ValueStart(json, key) != std::string::npos;
}

std::string Raw(const std::string& json, std::string_view key) {
  size_t at = ValueStart(json, key);
  if (at == std::string::npos) return {};
  const size_t start = at;
  int depth = 0;
  bool in_string = false;
  for (; at < json.size(); ++at) {
    const char c = json[at];
    if (in_string) {
      if (c == '\\') {
        ++at;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[') {
      ++depth;
    } else if (c == ']') {
      --depth;
    } else if (depth == 0 && (c == ',' || c == '}')) {
      break;
    }
  }
  return json.substr(start, at - start);
}

std::string Str(const std::string& json, std::string_view key) {
  const size_t at = ValueStart(json, key);
  if (at == std::string::npos || json[at] != '"') return {};
  std::string out;
  for (size_t i = at + 1; i < json.size() && json[i] != '"'; ++i) {
    if (json[i] == '\\' && i + 1 < json.size()) ++i;
    out.push_back(json[i]);
  }
  return out;
}

std::optional<double> Num(const std::string& json, std::string_view key) {
  const size_t at = ValueStart(json, key);
  if (at == std::string::npos) return std::nullopt;
  if (json.compare(at, 4, "true") == 0) return 1;
  if (json.compare(at, 5, "false") == 0) return 0;
  return std::strtod(json.c_str() + at, nullptr);
}

std::vector<double> Arr(const std::string& json, std::string_view key) {
  std::vector<double> out;
  const size_t at = ValueStart(json, key);
  if (at == std::string::npos || json[at] != '[') return out;
  const char* p = json.c_str() + at + 1;
  while (*p != ']' && *p != '\0') {
    char* end = nullptr;
    out.push_back(std::strtod(p, &end));
    p = end;
    if (*p == ',') ++p;
  }
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

std::vector<Event> ParseTrace(const std::string& jsonl) {
  std::vector<Event> events;
  for (auto& line : Lines(jsonl)) {
    if (line.empty()) continue;
    Event e;
    e.json = std::move(line);
    e.ev = e.Str("ev");
    e.tick = static_cast<int64_t>(e.Num("tick", 0));
    events.push_back(std::move(e));
  }
  return events;
}

std::vector<Event> ReadTrace(const std::filesystem::path& path) {
  return ParseTrace(ReadFile(path));
}

std::vector<Event> Only(const std::vector<Event>& events, std::string_view ev,
                        std::string_view name) {
  std::vector<Event> out;
  for (const auto& e : events) {
    if (e.ev == ev && (name.empty() || e.Str("name") == name)) out.push_back(e);
  }
  return out;
}

int64_t SceneTick(const std::vector<Event>& events, std::string_view name, std::string_view phase,
                  size_t nth) {
  for (const auto& e : Only(events, "scene", name)) {
    if (e.Str("phase") == phase && nth-- == 0) return e.tick;
  }
  return -1;
}

}  // namespace support
