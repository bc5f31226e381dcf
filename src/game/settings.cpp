#include "game/settings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/dos/files.h"
#include "platform/excerpt.h"
#include "platform/machine.h"
#include "platform/stop.h"
#include "platform/trace.h"

namespace game {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// A number ends at a comma, a blank or a line end; only blanks and line ends come
// before one, so a second comma is no number.
bool EndsNumber(char c) { return IsBlank(c) || c == ','; }

using platform::Quoted;

[[noreturn]] void BadFile(int line, const std::string& what) {
  throw platform::FatalError(std::string(kSettingsFile) + ", line " + std::to_string(line) +
                             ": expected a number, found " + what);
}

// One number of the file: an optional sign, digits with an optional decimal point and
// exponent. Anything else (also "inf" or "nan") is not a number a player could mean.
float ParseNumber(std::string_view token, int line) {
  std::string_view digits = token;
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') BadFile(line, Quoted(token));
  }
  float value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  const bool whole_token = end == digits.data() + digits.size();
  if (ec == std::errc::result_out_of_range && whole_token) {
    BadFile(line, Quoted(token) + ", which is out of range");
  }
  if (ec != std::errc() || !whole_token || digits.empty() || !std::isfinite(value) ||
      digits.find_first_of("iInN") != std::string_view::npos) {
    BadFile(line, Quoted(token));
  }
  return value;
}

std::string FormatNumber(float v) {
  std::array<char, 64> buf{};
  std::to_chars_result r;
  if (v == std::trunc(v)) {
    if (v == 0) v = 0;  // no "-0"
    r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
  } else {
    r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  }
  return std::string(buf.data(), r.ptr);
}

}  // namespace

Settings ReadSettings(platform::Machine& m) {
  const dos::FileRead read = m.files().Read(kSettingsFile);
  if (!read.ok())
    throw platform::FatalError(std::string(kSettingsFile), "cannot open", read.reason);
  std::string_view text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
  // A byte-order mark, as some editors write, is not part of the first number.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

  std::array<float, 4> values{};
  size_t pos = 0;
  int line = 1;
  bool first = true;
  for (float& value : values) {
    while (pos < text.size() && IsBlank(text[pos])) {
      if (text[pos] == '\n') ++line;
      ++pos;
    }
    // A file with no number at all is wrong from its first line.
    if (pos == text.size()) BadFile(first ? 1 : line, "the end of the file");
    if (text[pos] == ',') BadFile(line, "','");
    size_t start = pos;
    while (pos < text.size() && !EndsNumber(text[pos])) ++pos;
    value = ParseNumber(text.substr(start, pos - start), line);
    if (pos < text.size() && text[pos] == ',') ++pos;  // the comma that ended it
    first = false;
  }
  return Settings{values[0], values[1], values[2], values[3]};
}

void WriteSettings(platform::Machine& m, const Settings& s) {
  const std::array<float, 4> values{s.MusicSetting, s.VolumeLevel, s.SoundOff, s.VolumeBar};
  std::string text;
  for (float v : values) text += FormatNumber(v) + "\r\n";
  std::string reason = m.files().WriteAtomic(
      kSettingsFile, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  m.trace().Emit("settings", {{"values", std::vector<double>(values.begin(), values.end())},
                              {"ok", reason.empty()}});
  // The player's old settings stay as they were; the game goes on with the new ones.
  if (!reason.empty()) {
    m.Print(std::string(kSettingsFile) + ": the settings could not be saved (" + reason +
            "); the file keeps the settings it had");
  }
}

}  // namespace game
