#include "golden_expectation.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "golden_trace.h"

namespace replay_test {
namespace {

constexpr size_t kWavHeaderBytes = 44;
constexpr size_t kWavSecondBytes = 2 * 44100;
constexpr size_t kDigestsPerLine = 10;
constexpr double kTicksPerSecond = 1193180.0 / 65536.0;

uint64_t Fnv(std::string_view bytes) {
  uint64_t h = 14695981039346656037ull;
  for (const char c : bytes) {
    h ^= static_cast<uint8_t>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// The low 32 bits are enough for one second of sound among a hundred.
std::string ShortDigest(std::string_view bytes) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(Fnv(bytes) & 0xffffffffu));
  return buf;
}

size_t CountLines(const std::string& text) {
  size_t n = 0;
  for (const char c : text) n += c == '\n';
  return n;
}

std::string TraceMessage(const Expectation& expected, const Expectation& actual) {
  const auto difference = FirstDifference(ExpandTrace(expected.trace), ExpandTrace(actual.trace));
  if (!difference) {
    return "the trace differs only in its form (" + std::to_string(expected.trace_lines) +
           " lines, digest " + expected.trace_digest + " expected, " + actual.trace_digest +
           " got)";
  }
  return "the trace differs first at " + Describe(*difference);
}

std::string WavMessage(const Expectation& expected, const Expectation& actual) {
  size_t second = 0;
  while (second < expected.wav_seconds.size() && second < actual.wav_seconds.size() &&
         expected.wav_seconds[second] == actual.wav_seconds[second]) {
    ++second;
  }
  std::ostringstream out;
  out << "the WAV differs from second " << second << " on (about tick "
      << static_cast<int64_t>(static_cast<double>(second) * kTicksPerSecond) << "): expected "
      << expected.wav_bytes << " bytes, got " << actual.wav_bytes;
  return out.str();
}

// A file's bytes on one line: printable ASCII as it is, \\ and \" escaped, CR and
// LF as \r and \n, anything else as \xNN.
std::string Quote(const std::string& bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (u < 32 || u > 126) {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02x", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Unquote(std::string_view text) {
  std::string out;
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] != '\\' || i + 2 >= text.size()) {
      out += text[i];
      continue;
    }
    const char e = text[++i];
    if (e == 'r') {
      out += '\r';
    } else if (e == 'n') {
      out += '\n';
    } else if (e == 'x' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += e;
    }
  }
  return out;
}

}  // namespace

std::string Digest(std::string_view bytes) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(Fnv(bytes)));
  return buf;
}

Expectation Observe(const std::string& trace_jsonl, const std::string& wav, std::vector<Shot> shots,
                    std::string settings) {
  Expectation e;
  e.trace_lines = CountLines(trace_jsonl);
  e.trace_digest = Digest(trace_jsonl);
  e.wav_bytes = wav.size();
  e.wav_digest = Digest(wav);
  for (size_t at = kWavHeaderBytes; at < wav.size(); at += kWavSecondBytes) {
    e.wav_seconds.push_back(ShortDigest(std::string_view(wav).substr(at, kWavSecondBytes)));
  }
  e.shots = std::move(shots);
  e.settings = std::move(settings);
  e.trace = CompactTrace(ReadJsonTrace(trace_jsonl));
  return e;
}

std::string WriteExpectation(const Expectation& e, std::string_view script) {
  std::ostringstream out;
  out << "# What " << script << " gives (tests/replays/golden_test.cpp). Rewritten by\n"
      << "# PIEKARNIA_UPDATE_GOLDEN=1 ./test: review its diff as a change of behaviour.\n";
  out << "trace " << e.trace_lines << ' ' << e.trace_digest << '\n';
  out << "wav " << e.wav_bytes << ' ' << e.wav_digest << '\n';
  for (size_t i = 0; i < e.wav_seconds.size(); i += kDigestsPerLine) {
    out << "wav-seconds " << i;
    for (size_t k = i; k < i + kDigestsPerLine && k < e.wav_seconds.size(); ++k) {
      out << ' ' << e.wav_seconds[k];
    }
    out << '\n';
  }
  for (const Shot& shot : e.shots) {
    out << "shot " << shot.tick << ' ' << (shot.digest.empty() ? "none" : shot.digest) << '\n';
  }
  out << "dane.dan " << Quote(e.settings) << '\n';
  out << "# The trace: TICK EV key=value ...; a step lists the fields that changed since the\n"
      << "# step before.\n";
  out << e.trace;
  return out.str();
}

Expectation ReadExpectation(const std::string& text) {
  Expectation e;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#') continue;
    if (line.front() >= '0' && line.front() <= '9') {
      e.trace += line;
      e.trace += '\n';
      continue;
    }
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "trace") {
      words >> e.trace_lines >> e.trace_digest;
    } else if (kind == "wav") {
      words >> e.wav_bytes >> e.wav_digest;
    } else if (kind == "wav-seconds") {
      size_t from = 0;
      words >> from;
      for (std::string d; words >> d;) e.wav_seconds.push_back(d);
    } else if (kind == "shot") {
      Shot shot;
      std::string size, hash;
      words >> shot.tick >> size;
      if (size != "none") {
        words >> hash;
        shot.digest = size + " " + hash;
      }
      e.shots.push_back(shot);
    } else if (kind == "dane.dan") {
      e.settings = Unquote(std::string_view(line).substr(kind.size() + 1));
    } else {
      throw std::runtime_error("expected trace, wav, wav-seconds, shot or dane.dan: " + line);
    }
    if (kind != "wav-seconds" && kind != "dane.dan" && words.fail()) {
      throw std::runtime_error("cannot read: " + line);
    }
  }
  return e;
}

std::vector<std::string> Differences(const Expectation& expected, const Expectation& actual) {
  std::vector<std::string> out;
  if (expected.trace_digest != actual.trace_digest || expected.trace != actual.trace) {
    out.push_back(TraceMessage(expected, actual));
  }
  if (expected.wav_digest != actual.wav_digest || expected.wav_bytes != actual.wav_bytes) {
    out.push_back(WavMessage(expected, actual));
  }
  if (expected.settings != actual.settings) {
    out.push_back("dane.dan after the run differs: expected " + Quote(expected.settings) +
                  ", got " + Quote(actual.settings));
  }
  std::vector<TraceLine> lines;  // read only when a screenshot differs
  for (const Shot& want : expected.shots) {
    std::string got;
    for (const Shot& shot : actual.shots) {
      if (shot.tick == want.tick) got = shot.digest;
    }
    if (got != want.digest) {
      if (lines.empty()) lines = ExpandTrace(actual.trace);
      out.push_back("the screenshot after tick " + std::to_string(want.tick) +
                    " differs: expected " + (want.digest.empty() ? "none" : want.digest) +
                    ", got " + (got.empty() ? "none" : got) +
                    "; scene: " + SceneAtTick(lines, want.tick));
    }
  }
  for (const Shot& shot : actual.shots) {
    bool known = false;
    for (const Shot& want : expected.shots) known = known || want.tick == shot.tick;
    if (!known)
      out.push_back("a screenshot after tick " + std::to_string(shot.tick) + " is not expected");
  }
  return out;
}

}  // namespace replay_test
