#include "platform/recorder.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include "platform/dos/keyboard.h"
#include "platform/stop.h"

namespace platform {
namespace {

// The shortest text that reads back as the same double.
std::string Exact(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

const char* ButtonName(int button) {
  if (button == 0) return "left";
  if (button == 1) return "right";
  return "middle";
}

}  // namespace

std::string ScriptLine(uint64_t tick, const host::InputEvent& e) {
  using Kind = host::InputEvent::Kind;
  const std::string at = std::to_string(tick) + " ";
  switch (e.kind) {
    case Kind::KeyDown:
      return at + "down " + dos::KeyName(e.key);
    case Kind::KeyUp:
      return at + "up " + dos::KeyName(e.key);
    case Kind::MouseMotion:
      return at + "mouse " + std::to_string(e.dx) + " " + std::to_string(e.dy);
    case Kind::MouseButton:
      return at + "button " + ButtonName(e.button) + (e.down ? " down" : " up");
    case Kind::Quit:
    case Kind::Screenshot:
    case Kind::Paused:
    case Kind::Resumed:
      return {};
  }
  return {};
}

Recorder::Recorder(const std::filesystem::path& file, uint64_t seed, double start_seconds)
    : path_(file), out_(file, std::ios::binary | std::ios::trunc) {
  if (!out_) throw FatalError(file.string(), "cannot create", std::strerror(errno));
  const std::string options =
      "--seed " + std::to_string(seed) + " --start-time " + Exact(start_seconds);
  out_ << "# Recorded in the window (--record). Replay it in a directory with the dane.dan\n"
       << "# the game started with:\n"
       << "#   piekarnia --headless --script " << file.filename().string() << ' ' << options << '\n'
       << "# options: " << options << '\n';
  out_.flush();
}

void Recorder::Record(uint64_t tick, const host::InputEvent& e) {
  const std::string line = ScriptLine(tick, e);
  if (line.empty()) return;
  out_ << line << '\n';
  out_.flush();
  if (!out_) throw FatalError(path_.string(), "cannot write", std::strerror(errno));
}

}  // namespace platform
