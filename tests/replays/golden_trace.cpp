#include "golden_trace.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace replay_test {
namespace {

[[noreturn]] void Fail(std::string_view what, const std::string& line) {
  throw std::runtime_error(std::string(what) + ": " + line.substr(0, 120));
}

// The end of the JSON value that starts at text[at]: a string, an array (arrays and
// strings inside it included) or a bare token, which ends at one of `stops`.
size_t ValueEnd(const std::string& text, size_t at, std::string_view stops) {
  int depth = 0;
  bool in_string = false;
  for (size_t i = at; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
        if (depth == 0) return i + 1;
      }
    } else if (depth == 0 && stops.find(c) != std::string_view::npos) {
      return i;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[') {
      ++depth;
    } else if (c == ']') {
      if (--depth == 0) return i + 1;
    }
  }
  return text.size();
}

// The elements of a JSON array's text, each as its own text.
std::vector<std::string> Elements(const std::string& array) {
  std::vector<std::string> out;
  size_t at = 1;
  while (at < array.size() && array[at] != ']') {
    const size_t end = ValueEnd(array, at, ",]");
    out.push_back(array.substr(at, end - at));
    at = end < array.size() && array[end] == ',' ? end + 1 : end;
  }
  return out;
}

std::string Unquote(const std::string& value) {
  return value.size() >= 2 && value.front() == '"' ? value.substr(1, value.size() - 2) : value;
}

TraceLine ReadJsonLine(const std::string& json) {
  if (json.empty() || json.front() != '{') Fail("not a JSON object", json);
  std::vector<std::pair<std::string, std::string>> pairs;
  size_t at = 1;
  while (at < json.size() && json[at] != '}') {
    if (json[at] != '"') Fail("expected a key", json);
    const size_t key_end = json.find('"', at + 1);
    if (key_end == std::string::npos || key_end + 1 >= json.size() || json[key_end + 1] != ':') {
      Fail("expected a key", json);
    }
    const size_t value_at = key_end + 2;
    const size_t value_end = ValueEnd(json, value_at, ",}");
    pairs.emplace_back(json.substr(at + 1, key_end - at - 1),
                       json.substr(value_at, value_end - value_at));
    at = value_end < json.size() && json[value_end] == ',' ? value_end + 1 : value_end;
  }
  if (pairs.size() < 2 || pairs[0].first != "tick" || pairs[1].first != "ev") {
    Fail("expected tick and ev first", json);
  }
  TraceLine line;
  line.tick = std::stoll(pairs[0].second);
  line.ev = Unquote(pairs[1].second);
  for (size_t i = 2; i < pairs.size(); ++i) {
    auto& [key, value] = pairs[i];
    if (line.ev == "step" && value.starts_with('[')) {
      const auto elements = Elements(value);
      for (size_t k = 0; k < elements.size(); ++k) {
        line.fields.emplace_back(key + "[" + std::to_string(k) + "]", elements[k]);
      }
    } else {
      line.fields.emplace_back(std::move(key), std::move(value));
    }
  }
  return line;
}

const std::string* Find(const std::vector<std::pair<std::string, std::string>>& fields,
                        const std::string& key) {
  for (const auto& [k, v] : fields) {
    if (k == key) return &v;
  }
  return nullptr;
}

// A line in the compact form with all of its fields, cut short for a message.
std::string Text(const TraceLine& line) {
  std::string out = std::to_string(line.tick) + " " + line.ev;
  for (const auto& [key, value] : line.fields) out += " " + key + "=" + value;
  return out.size() > 160 ? out.substr(0, 157) + "..." : out;
}

// The scene open at a line of the trace (the innermost), else the one that ended last.
std::string SceneAt(const std::vector<TraceLine>& lines, size_t index) {
  std::vector<std::pair<std::string, int64_t>> open;
  std::string last_ended;
  for (size_t i = 0; i < index && i < lines.size(); ++i) {
    const TraceLine& e = lines[i];
    if (e.ev != "scene") continue;
    const std::string* name = Find(e.fields, "name");
    const std::string* phase = Find(e.fields, "phase");
    if (!name || !phase) continue;
    if (*phase == "\"begin\"") {
      open.emplace_back(Unquote(*name), e.tick);
    } else {
      std::erase_if(open, [&](const auto& s) { return s.first == Unquote(*name); });
      last_ended = Unquote(*name) + " (ended at tick " + std::to_string(e.tick) + ")";
    }
  }
  if (!open.empty()) {
    return open.back().first + " (begun at tick " + std::to_string(open.back().second) + ")";
  }
  return last_ended.empty() ? "none yet" : "after " + last_ended;
}

}  // namespace

std::string SceneAtTick(const std::vector<TraceLine>& lines, int64_t tick) {
  size_t end = 0;
  while (end < lines.size() && lines[end].tick <= tick) ++end;
  return SceneAt(lines, end);
}

std::vector<TraceLine> ReadJsonTrace(const std::string& jsonl) {
  std::vector<TraceLine> out;
  std::istringstream in(jsonl);
  std::string json;
  while (std::getline(in, json)) {
    if (!json.empty()) out.push_back(ReadJsonLine(json));
  }
  return out;
}

std::string CompactTrace(const std::vector<TraceLine>& lines) {
  std::string out;
  std::map<std::string, std::string> state;  // the fields of the step before
  for (const TraceLine& line : lines) {
    out += std::to_string(line.tick);
    out += ' ';
    out += line.ev;
    const bool step = line.ev == "step";
    for (const auto& [key, value] : line.fields) {
      if (step) {
        auto it = state.find(key);
        if (it != state.end() && it->second == value) continue;
      }
      out += ' ' + key + '=' + value;
    }
    if (step) {
      for (const auto& [key, value] : state) {
        if (!Find(line.fields, key)) out += " -" + key;
      }
      state.clear();
      for (const auto& [key, value] : line.fields) state[key] = value;
    }
    out += '\n';
  }
  return out;
}

std::vector<TraceLine> ExpandTrace(const std::string& compact) {
  std::vector<TraceLine> out;
  std::vector<std::pair<std::string, std::string>> state;  // the step before, in order
  std::istringstream in(compact);
  std::string text;
  while (std::getline(in, text)) {
    if (text.empty() || text.front() == '#') continue;
    TraceLine line;
    size_t at = text.find(' ');
    if (at == std::string::npos || at == 0) Fail("expected a tick and an event", text);
    line.tick = std::stoll(text.substr(0, at));
    const size_t ev_end = std::min(text.find(' ', at + 1), text.size());
    line.ev = text.substr(at + 1, ev_end - at - 1);
    at = ev_end;
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::string> removed;
    while (at < text.size()) {
      ++at;  // the blank before the field
      if (text[at] == '-') {
        const size_t end = std::min(text.find(' ', at), text.size());
        removed.push_back(text.substr(at + 1, end - at - 1));
        at = end;
        continue;
      }
      const size_t equals = text.find('=', at);
      if (equals == std::string::npos) Fail("expected key=value", text);
      const size_t end = ValueEnd(text, equals + 1, " ");
      fields.emplace_back(text.substr(at, equals - at), text.substr(equals + 1, end - equals - 1));
      at = end;
    }
    if (line.ev == "step") {
      for (const auto& key : removed) {
        std::erase_if(state, [&](const auto& f) { return f.first == key; });
      }
      for (auto& field : fields) {
        auto it = std::find_if(state.begin(), state.end(),
                               [&](const auto& f) { return f.first == field.first; });
        if (it != state.end()) {
          it->second = field.second;
        } else {
          state.push_back(field);
        }
      }
      line.fields = state;
    } else {
      line.fields = std::move(fields);
    }
    out.push_back(std::move(line));
  }
  return out;
}

std::optional<TraceDifference> FirstDifference(const std::vector<TraceLine>& expected,
                                               const std::vector<TraceLine>& actual) {
  const size_t n = std::max(expected.size(), actual.size());
  for (size_t i = 0; i < n; ++i) {
    TraceDifference d;
    d.line = i + 1;
    d.scene = SceneAt(i < actual.size() ? actual : expected, i);
    if (i >= expected.size() || i >= actual.size()) {
      const TraceLine& there = i < actual.size() ? actual[i] : expected[i];
      d.tick = there.tick;
      d.ev = there.ev;
      d.field = "line";
      (i < actual.size() ? d.actual : d.expected) = Text(there);
      return d;
    }
    const TraceLine& a = expected[i];
    const TraceLine& b = actual[i];
    d.tick = b.tick;
    d.ev = b.ev;
    if (const std::string* n = Find(b.fields, "n"); n && b.ev == "step") d.ev += " " + *n;
    if (a.ev != b.ev) {
      d.field = "line";
      d.expected = Text(a);
      d.actual = Text(b);
      return d;
    }
    if (a.tick != b.tick) {
      d.field = "tick";
      d.expected = std::to_string(a.tick);
      d.actual = std::to_string(b.tick);
      return d;
    }
    for (const auto& [key, value] : b.fields) {
      const std::string* old = Find(a.fields, key);
      if (old && *old == value) continue;
      d.field = key;
      d.expected = old ? *old : "";
      d.actual = value;
      return d;
    }
    for (const auto& [key, value] : a.fields) {
      if (Find(b.fields, key)) continue;
      d.field = key;
      d.expected = value;
      return d;
    }
  }
  return std::nullopt;
}

std::string Describe(const TraceDifference& d) {
  std::ostringstream out;
  out << "line " << d.line << ", tick " << d.tick << ", " << d.ev;
  out << ", " << (d.field == "line" ? "the event" : d.field) << ": expected "
      << (d.expected.empty() ? "(none)" : d.expected) << ", got "
      << (d.actual.empty() ? "(none)" : d.actual) << "; scene: " << d.scene;
  return out.str();
}

}  // namespace replay_test
