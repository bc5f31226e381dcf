#include "sounds/listen.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "sounds/sound_clips.h"
#include "sounds/energy_bands.h"
#include "sounds/synth.h"

namespace assets {

namespace {

constexpr double kListenRateHz = 44100;

bool WriteWav16(const std::filesystem::path& path, const Signal& signal) {
  std::vector<uint8_t> out;
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  const auto data = static_cast<uint32_t>(signal.size() * 2);
  tag("RIFF");
  put(36 + data, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(44100, 4);
  put(88200, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(data, 4);
  for (float x : signal) {
    const long v = std::lround(std::max(-1.0f, std::min(1.0f, x)) * 32767);
    put(static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFF, 2);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

// The samples the game plays: everything after the 44-byte header.
Signal Samples(const std::vector<uint8_t>& wav) {
  return FromUnsigned8(std::vector<uint8_t>(wav.begin() + 44, wav.end()));
}

std::string Stem(const std::string& name) { return std::filesystem::path(name).stem().string(); }

}  // namespace

int ListenMain(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::map<std::string, Signal> played;
  int failures = 0;
  std::printf("%-18s %8s %8s %8s %9s\n", "clip", "<250 Hz", "1-4 kHz", ">4 kHz", "centroid");
  for (const SoundClip& clip : SoundClips()) {
    played[clip.name] = Samples(clip.make());
    for (int rate : clip.rates) {
      // Where the energy lies as the card plays it: small speakers give little below
      // 250 Hz, and the usable band ends at half the rate.
      const Signal& s = played[clip.name];
      const double real = CardRateHz(rate);
      std::printf("%-18s %7.0f%% %7.0f%% %7.0f%% %6.0f Hz\n",
                  (Stem(clip.name) + "_" + std::to_string(rate)).c_str(),
                  100 * BandShare(s, real, 0, 250), 100 * BandShare(s, real, 1000, 4000),
                  100 * BandShare(s, real, 4000, real), Centroid(s, real));
      const fs::path path = fs::path(dir) / (Stem(clip.name) + "_" + std::to_string(rate) + ".wav");
      if (!WriteWav16(path, Resample(played[clip.name], CardRateHz(rate), kListenRateHz))) {
        std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
        ++failures;
      }
    }
  }
  // Each pair three times round, every half started on its tick as the game does; the
  // driver plays one sample less than the clip holds, and a new start cuts the last one.
  for (const MusicPairInfo& pair : MusicPairs()) {
    const double rate = CardRateHz(pair.rate_hz);
    const double interval_s = pair.interval_ticks * kTickSeconds;
    Signal joined(static_cast<size_t>(6 * interval_s * rate) + 1, 0.0f);
    for (int k = 0; k < 6; ++k) {
      const Signal& half = played[k % 2 == 0 ? pair.first : pair.second];
      const auto at = static_cast<size_t>(std::lround(k * interval_s * rate));
      for (size_t i = 0; i + 1 < half.size() && at + i < joined.size(); ++i)
        joined[at + i] = half[i];
    }
    const fs::path path =
        fs::path(dir) / (Stem(pair.first) + "_" + Stem(pair.second) + "_loop.wav");
    if (!WriteWav16(path, Resample(joined, rate, kListenRateHz))) {
      std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace assets
