#include "platform/script.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/dos/file_io.h"
#include "platform/dos/keyboard.h"
#include "platform/excerpt.h"
#include "platform/stop.h"

namespace platform {
namespace {

// How much of the script's path a message quotes.
constexpr size_t kPathChars = 200;

// The words of one line, read left to right; errors name the line.
class LineReader {
 public:
  LineReader(std::string_view line, std::string_view name, int number)
      : line_(line), name_(name), number_(number) {}

  std::string_view Word() {
    while (at_ < line_.size() && IsBlank(line_[at_])) ++at_;
    const size_t start = at_;
    while (at_ < line_.size() && !IsBlank(line_[at_])) ++at_;
    return line_.substr(start, at_ - start);
  }

  [[noreturn]] void Fail(std::string_view expected, std::string_view found) const {
    throw UsageError(std::string(name_) + ", line " + std::to_string(number_) + ": expected " +
                     std::string(expected) + ", found " +
                     (found.empty() ? std::string("the end of the line") : Quoted(found)));
  }
  [[noreturn]] void Fail(const std::string& message) const {
    throw UsageError(std::string(name_) + ", line " + std::to_string(number_) + ": " + message);
  }

  template <typename T>
  T Number(std::string_view expected) {
    const std::string_view w = Word();
    T v{};
    const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
    if (w.empty() || r.ec != std::errc() || r.ptr != w.data() + w.size()) Fail(expected, w);
    return v;
  }

  void End() {
    const std::string_view w = Word();
    if (!w.empty()) Fail("the end of the line", w);
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

  std::string_view line_;
  std::string_view name_;
  int number_;
  size_t at_ = 0;
};

using Kind = host::InputEvent::Kind;

host::InputEvent KeyEvent(Kind kind, dos::KeyCode key) {
  host::InputEvent e;
  e.kind = kind;
  e.key = key;
  return e;
}

dos::KeyCode ReadKey(LineReader& r) {
  const std::string_view w = r.Word();
  const auto code = dos::KeyFromName(w);
  if (!code) r.Fail("a key name", w);
  return *code;
}

host::InputEvent ReadMouseButton(LineReader& r) {
  host::InputEvent e;
  e.kind = Kind::MouseButton;
  const std::string_view which = r.Word();
  if (which == "left")
    e.button = 0;
  else if (which == "right")
    e.button = 1;
  else if (which == "middle")
    e.button = 2;
  else
    r.Fail("left, right or middle", which);
  const std::string_view state = r.Word();
  if (state == "down")
    e.down = true;
  else if (state == "up")
    e.down = false;
  else
    r.Fail("down or up", state);
  return e;
}

// The event (a press: two) of the line's verb and its words, at the tick.
void ReadEvent(LineReader& r, uint64_t tick, std::vector<ScriptEvent>& out) {
  const std::string_view verb = r.Word();
  if (verb == "press") {
    const dos::KeyCode k = ReadKey(r);
    out.push_back({tick, KeyEvent(Kind::KeyDown, k)});
    out.push_back({tick, KeyEvent(Kind::KeyUp, k)});
  } else if (verb == "down") {
    out.push_back({tick, KeyEvent(Kind::KeyDown, ReadKey(r))});
  } else if (verb == "up") {
    out.push_back({tick, KeyEvent(Kind::KeyUp, ReadKey(r))});
  } else if (verb == "mouse") {
    host::InputEvent e;
    e.kind = Kind::MouseMotion;
    e.dx = r.Number<int>("a mouse motion DX");
    e.dy = r.Number<int>("a mouse motion DY");
    out.push_back({tick, e});
  } else if (verb == "button") {
    out.push_back({tick, ReadMouseButton(r)});
  } else {
    r.Fail("press, down, up, mouse or button", verb);
  }
  r.End();
}

}  // namespace

Script ParseScript(std::string_view text, std::string_view name) {
  // A byte-order mark, as some editors write, is no part of the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  Script script;
  int number = 0;
  uint64_t last_tick = 0;
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++number;
    if (const size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    if (line.find_first_not_of(" \t\r") == std::string_view::npos)
      continue;  // blank or comment only
    LineReader r(line, name, number);
    const uint64_t tick = r.Number<uint64_t>("a tick number");
    if (tick > kMaxTick) {
      r.Fail("tick " + std::to_string(tick) + " is past the last tick a script may name, " +
             std::to_string(kMaxTick) + " (a week)");
    }
    if (tick < last_tick) {
      r.Fail("tick " + std::to_string(tick) + " comes before tick " + std::to_string(last_tick) +
             " of an earlier line");
    }
    last_tick = tick;
    ReadEvent(r, tick, script.events);
  }
  return script;
}

Script LoadScript(const std::filesystem::path& path) {
  const std::string name = Excerpt(path.string(), kPathChars);
  const dos::FileRead read = dos::ReadFile(path);
  if (!read.ok()) throw UsageError(name + ": cannot read the script: " + read.reason);
  return ParseScript(
      std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()), name);
}

}  // namespace platform
