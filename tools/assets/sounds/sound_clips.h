// Every clip the game plays: its file, the rates the game starts it at, and its maker.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assets {

struct SoundClip {
  std::string name;        // "dane/stuk.wav"
  std::vector<int> rates;  // the rates the game asks for, lowest first
  std::string what;
  std::function<std::vector<uint8_t>()> make;  // the whole WAV file
};

std::vector<SoundClip> SoundClips();

// A music pair: two clips the game starts in turn every `interval_ticks`.
struct MusicPairInfo {
  std::string first, second;
  int rate_hz;
  int interval_ticks;
};
std::vector<MusicPairInfo> MusicPairs();

}  // namespace assets
