#include "trace_fields.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace trace_test {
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

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

}  // namespace trace_test
