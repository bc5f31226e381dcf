#include "game/state_fields.h"

#include <array>

namespace game {
namespace {

platform::TraceValue ToTrace(float v) { return platform::TraceValue(v); }
platform::TraceValue ToTrace(int16_t v) { return platform::TraceValue(static_cast<int>(v)); }
template <class T, size_t N>
platform::TraceValue ToTrace(const std::array<T, N>& a) {
  return platform::TraceValue(std::vector<double>(a.begin(), a.end()));
}

}  // namespace

std::vector<std::pair<std::string, platform::TraceValue>> WorldStateFields(const WorldState& w) {
  std::vector<std::pair<std::string, platform::TraceValue>> fields;
  ForEachWorldField(w, [&](const std::string& name, const auto& field) {
    fields.emplace_back(name, ToTrace(field));
  });
  return fields;
}

}  // namespace game
