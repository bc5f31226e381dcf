// A canonical 44-byte-header PCM WAV file of 16-bit mono samples, written as it
// goes; the header's sizes are filled in when the file is closed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

namespace host {

class WavWriter {
 public:
  // Throws HostError when the file cannot be created.
  WavWriter(const std::filesystem::path& path, int rate_hz);
  ~WavWriter();  // closes (see Close)
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // After a failed write nothing more is written.
  void Append(std::span<const int16_t> samples);
  // Patches the sizes into the header and closes the file. Returns "" when every
  // write succeeded, else one line naming the file and the first failure (the same
  // at every later call).
  std::string Close();

  uint64_t samples_written() const { return samples_; }

 private:
  void Fail();
  void Finish();

  // The data chunk's size field is 32 bits: samples beyond it are dropped.
  static constexpr uint64_t kMaxSamples = (0xFFFFFFFFull - 36) / 2;

  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  int rate_hz_ = 0;
  uint64_t samples_ = 0;
  std::string error_;  // the first failure's reason; empty while all is well
};

}  // namespace host
