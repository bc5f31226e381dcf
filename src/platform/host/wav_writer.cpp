#include "platform/host/wav_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/host/host_error.h"

namespace host {
namespace {

void PutLe(uint8_t* at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

std::array<uint8_t, 44> Header(int rate_hz, uint32_t data_bytes) {
  std::array<uint8_t, 44> h{};
  std::memcpy(&h[0], "RIFF", 4);
  PutLe(&h[4], 36 + data_bytes, 4);
  std::memcpy(&h[8], "WAVEfmt ", 8);
  PutLe(&h[16], 16, 4);  // fmt chunk size
  PutLe(&h[20], 1, 2);   // PCM
  PutLe(&h[22], 1, 2);   // mono
  PutLe(&h[24], static_cast<uint32_t>(rate_hz), 4);
  PutLe(&h[28], static_cast<uint32_t>(rate_hz) * 2, 4);  // bytes per second
  PutLe(&h[32], 2, 2);                                   // bytes per sample frame
  PutLe(&h[34], 16, 2);                                  // bits per sample
  std::memcpy(&h[36], "data", 4);
  PutLe(&h[40], data_bytes, 4);
  return h;
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& path, int rate_hz)
    : path_(path), rate_hz_(rate_hz) {
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) {
    throw HostError(path.string(), "cannot create", std::strerror(errno));
  }
  const auto header = Header(rate_hz, 0);
  if (std::fwrite(header.data(), 1, header.size(), file_) != header.size()) Fail();
}

void WavWriter::Fail() {
  if (!error_.empty()) return;
  error_ = errno != 0 ? std::strerror(errno) : "write failed";
  if (error_[0] >= 'A' && error_[0] <= 'Z') error_[0] = static_cast<char>(error_[0] + 32);
}

WavWriter::~WavWriter() { Close(); }  // a destructor cannot report: Close() does

void WavWriter::Append(std::span<const int16_t> samples) {
  if (file_ == nullptr || !error_.empty()) return;
  const uint64_t room = kMaxSamples - samples_;
  const size_t count = samples.size() < room ? samples.size() : static_cast<size_t>(room);
  // Little-endian on disk whatever the machine.
  uint8_t buffer[2048];
  size_t done = 0;
  while (done < count) {
    const size_t n = std::min(count - done, sizeof buffer / 2);
    for (size_t i = 0; i < n; ++i) {
      const auto v = static_cast<uint16_t>(samples[done + i]);
      buffer[2 * i] = static_cast<uint8_t>(v);
      buffer[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
    if (std::fwrite(buffer, 2, n, file_) != n) {
      Fail();
      return;
    }
    done += n;
  }
  samples_ += count;
}

std::string WavWriter::Close() {
  if (file_ != nullptr) Finish();
  if (error_.empty()) return {};
  return path_.string() + ": cannot write: " + error_;
}

void WavWriter::Finish() {
  const auto header = Header(rate_hz_, static_cast<uint32_t>(samples_ * 2));
  if (error_.empty() && (std::fseek(file_, 0, SEEK_SET) != 0 ||
                         std::fwrite(header.data(), 1, header.size(), file_) != header.size())) {
    Fail();
  }
  if (std::fclose(file_) != 0) Fail();
  file_ = nullptr;
}

}  // namespace host
