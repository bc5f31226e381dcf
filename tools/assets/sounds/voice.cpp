#include "sounds/voice.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace assets {

namespace {

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<size_t>(i)];
  return v;
}

}  // namespace

std::optional<Pcm> ReadPcmWav(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  int channels = 0, bits = 0;
  double rate = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = Le(bytes, at + 4, 4);
    const size_t body = at + 8;
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
      if (Le(bytes, body, 2) != 1) return std::nullopt;  // PCM only
      channels = static_cast<int>(Le(bytes, body + 2, 2));
      rate = Le(bytes, body + 4, 4);
      bits = static_cast<int>(Le(bytes, body + 14, 2));
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      if (channels < 1 || rate <= 0 || (bits != 8 && bits != 16)) return std::nullopt;
      const size_t end = size > bytes.size() - body ? bytes.size() : body + size;
      const size_t frame = static_cast<size_t>(channels * bits / 8);
      Pcm pcm;
      pcm.rate_hz = rate;
      for (size_t i = body; i + frame <= end; i += frame) {  // first channel only
        pcm.samples.push_back(
            bits == 8 ? static_cast<float>((bytes[i] - 128) / 128.0)
                      : static_cast<float>(static_cast<int16_t>(Le(bytes, i, 2)) / 32768.0));
      }
      return pcm;
    }
    if (size > bytes.size() - body) break;
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<Pcm> Speak(const std::string& text, const std::string& options) {
  const std::string command = "espeak-ng -v pl " + options + " --stdout '" + text + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t chunk[4096];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0)
    bytes.insert(bytes.end(), chunk, chunk + got);
  const int status = pclose(pipe);
  if (status != 0) return std::nullopt;
  std::optional<Pcm> pcm = ReadPcmWav(bytes);
  if (!pcm || pcm->samples.empty()) return std::nullopt;
  return pcm;
}

std::vector<Formant> VowelFormants(char vowel) {
  switch (vowel) {
    case 'a':
      return {{800, 130, 1.0}, {1200, 150, 0.5}, {2500, 250, 0.15}};
    case 'o':
      return {{500, 110, 1.0}, {850, 130, 0.45}, {2500, 250, 0.08}};
    case 'u':
      return {{330, 90, 1.0}, {750, 120, 0.25}, {2400, 250, 0.05}};
    case 'i':
      return {{280, 80, 1.0}, {2300, 200, 0.35}, {3000, 300, 0.2}};
    case 'e':
      return {{550, 110, 1.0}, {1800, 180, 0.4}, {2600, 250, 0.15}};
    default:  // 'y'
      return {{400, 100, 1.0}, {1600, 160, 0.35}, {2500, 250, 0.12}};
  }
}

}  // namespace assets
