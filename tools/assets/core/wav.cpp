#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/assets.h"

namespace assets {

namespace {

void PutTag(std::vector<uint8_t>& out, size_t at, const char* tag) {
  std::memcpy(out.data() + at, tag, 4);
}

void PutLe(std::vector<uint8_t>& out, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out[at + static_cast<size_t>(i)] = static_cast<uint8_t>((value >> (8 * i)) & 0xFF);
  }
}

}  // namespace

// RIFF, WAVE, a 16-byte fmt chunk (PCM, one channel, 8 bits) and the data chunk right
// after: the samples start at byte 44. An odd data length gets no pad byte, because the
// player takes everything after the header as samples.
std::vector<uint8_t> EncodeWav(const std::vector<uint8_t>& samples, int rate_hz) {
  const auto size = static_cast<uint32_t>(samples.size());
  const auto rate = static_cast<uint32_t>(rate_hz);
  std::vector<uint8_t> out(44 + samples.size());
  PutTag(out, 0, "RIFF");
  PutLe(out, 4, 36 + size, 4);
  PutTag(out, 8, "WAVE");
  PutTag(out, 12, "fmt ");
  PutLe(out, 16, 16, 4);    // fmt chunk size
  PutLe(out, 20, 1, 2);     // PCM
  PutLe(out, 22, 1, 2);     // channels
  PutLe(out, 24, rate, 4);  // samples per second
  PutLe(out, 28, rate, 4);  // bytes per second
  PutLe(out, 32, 1, 2);     // block align
  PutLe(out, 34, 8, 2);     // bits per sample
  PutTag(out, 36, "data");
  PutLe(out, 40, size, 4);
  std::copy(samples.begin(), samples.end(), out.begin() + 44);
  return out;
}

}  // namespace assets
