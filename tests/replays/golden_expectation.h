// What one replay is expected to give, as stored in tests/replays/golden/: digests of
// its trace (with --trace-state) and of its --wav output, the WAV's digest second by
// second, the digests of its screenshots, the settings file it leaves, and the trace
// itself in the compact form (golden_trace.h), so that a difference is shown with its
// old and new value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace replay_test {

struct Shot {
  int64_t tick = 0;
  std::string digest;  // "WIDTHxHEIGHT HASH" of the pixels; empty when not taken
};

struct Expectation {
  size_t trace_lines = 0;
  std::string trace_digest;
  size_t wav_bytes = 0;
  std::string wav_digest;
  std::vector<std::string> wav_seconds;  // one digest per second of samples
  std::vector<Shot> shots;
  std::string settings;  // the bytes of dane.dan after the run
  std::string trace;     // the compact form
};

// FNV-1a, 64 bits, as 16 hex digits.
std::string Digest(std::string_view bytes);

// The expectation of what a run gave: its trace's JSON Lines, its WAV file (44-byte
// header, 44100 Hz mono 16-bit samples), the digests of its screenshots and the
// settings file it left.
Expectation Observe(const std::string& trace_jsonl, const std::string& wav, std::vector<Shot> shots,
                    std::string settings);

// The stored text and back. Read throws std::runtime_error on a line it cannot read.
std::string WriteExpectation(const Expectation& expectation, std::string_view script);
Expectation ReadExpectation(const std::string& text);

// What differs between the expected and the actual outputs, one message per output
// (the first differing trace line, the first differing second of sound, each
// screenshot); empty when everything agrees.
std::vector<std::string> Differences(const Expectation& expected, const Expectation& actual);

}  // namespace replay_test
