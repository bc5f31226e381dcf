#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/assets.h"
#include "sounds/effects.h"
#include "sounds/music.h"
#include "sounds/shout.h"
#include "sounds/sound_clips.h"
#include "sounds/tunes.h"
#include "sounds/voice.h"

namespace assets {

namespace {

// Each clip is made for the card's real rate at the lowest rate the game asks for; the
// header carries that asked-for rate.
using Maker = std::function<Signal(double rate_hz)>;

std::function<std::vector<uint8_t>()> Effect(int rate_hz, uint64_t seed, Maker maker) {
  return [=] {
    const double rate = CardRateHz(rate_hz);
    return EncodeWav(Finish(maker(rate), rate, seed), rate_hz);
  };
}

// Cuts the silence espeak-ng leaves around a word.
Signal Trim(const Signal& signal, double rate_hz) {
  const double threshold = 0.02 * Peak(signal);
  size_t first = 0, last = signal.size();
  while (first < last && std::fabs(signal[first]) < threshold) ++first;
  while (last > first && std::fabs(signal[last - 1]) < threshold) --last;
  const auto margin = static_cast<size_t>(0.01 * rate_hz);
  first = first > margin ? first - margin : 0;
  last = std::min(signal.size(), last + margin);
  return Signal(signal.begin() + static_cast<std::ptrdiff_t>(first),
                signal.begin() + static_cast<std::ptrdiff_t>(last));
}

// A word spoken by espeak-ng, reshaped at espeak-ng's own rate when `shape` is given,
// cleaned of rumble; the fallback when it cannot speak.
using Shaper = std::function<Signal(const Signal& voice, double rate_hz)>;
Maker Word(std::string text, std::string options, Maker fallback, Shaper shape = nullptr) {
  return [=](double rate) {
    std::optional<Signal> voice;
    if (const std::optional<Pcm> pcm = Speak(text, options)) {
      voice =
          Resample(shape ? shape(pcm->samples, pcm->rate_hz) : pcm->samples, pcm->rate_hz, rate);
    }
    if (!voice) {
      std::fprintf(stderr, "note: espeak-ng gave no voice for \"%s\"; a synthesized one is used\n",
                   text.c_str());
      return fallback(rate);
    }
    Signal word = Trim(*voice, rate);
    Apply(Biquad::HighPass(rate, 140), word);
    Apply(Biquad::HighPass(rate, 140), word);
    return word;
  };
}

std::vector<uint8_t> Silence() { return EncodeWav(std::vector<uint8_t>(64, 128), 7200); }

std::function<std::vector<uint8_t>()> Half(std::vector<Note> (*tune)(double), int ticks,
                                           int rate_hz, uint64_t seed, bool second) {
  return [=] {
    const MusicPair pair = MakeMusicPair(tune(ticks * kTickSeconds), ticks, rate_hz, seed);
    return EncodeWav(second ? pair.second : pair.first, rate_hz);
  };
}

std::function<std::vector<uint8_t>()> Jingle(std::vector<Note> (*score)(), int rate_hz,
                                             uint64_t seed) {
  return Effect(rate_hz, seed, [=](double rate) { return MixNotes(score(), rate, seed, 0.2); });
}

}  // namespace

std::vector<SoundClip> SoundClips() {
  return {
      {"dane/WIATR2.wav",
       {8000},
       "a gust of wind swelling and dying away, 1.7 s",
       Effect(8000, 2, [](double r) { return Wind(r, 1.7, 260, 900, 2); })},
      {"dane/WIATR3.wav",
       {7400},
       "a lower, longer gust of wind, 1.9 s",
       Effect(7400, 3, [](double r) { return Wind(r, 1.9, 180, 650, 3); })},
      {"dane/off.wav",
       {7200, 7420, 11000, 20000},
       "64 samples of silence: cuts what plays",
       Silence},
      {"dane/stuk.wav",
       {11000},
       "a short wooden knock (menu choice)",
       Effect(11000, 4, [](double r) { return WoodKnock(r, 1.0, 1.0); })},
      {"dane/huk.wav",
       {11000},
       "a hollow wooden knock (menu cursor)",
       Effect(11000, 5, [](double r) { return HollowKnock(r, 5); })},
      {"dane/muz8.wav",
       {7420},
       "menu tune, first half (C major jig)",
       Half(MenuTune, 44, 7420, 10, false)},
      {"dane/muz10.wav", {7420}, "menu tune, second half", Half(MenuTune, 44, 7420, 10, true)},
      {"dane/muz1.wav",
       {5410},
       "bakery tune, first half (F major polka)",
       Half(BakeryTune, 44, 5410, 11, false)},
      {"dane/muz2.wav", {5410}, "bakery tune, second half", Half(BakeryTune, 44, 5410, 11, true)},
      {"dane/muz3.wav",
       {5410},
       "back-room tune, first half (G major mazurka)",
       Half(BackRoomTune, 57, 5410, 12, false)},
      {"dane/muz4.wav",
       {5410},
       "back-room tune, second half",
       Half(BackRoomTune, 57, 5410, 12, true)},
      {"dane/din.wav",
       {8000, 9000, 10000, 11000},
       "the oven bell, rising with the rate",
       Effect(8000, 13, [](double r) { return OvenBell(r); })},
      {"dane/kszyk.wav",
       {18000},
       "a shooing \"kszyk!\"",
       Effect(18000, 14, Word("kszyk", "-p 55 -s 200", [](double r) { return ShooSwish(r, 14); }))},
      {"dane/kszyk1.wav",
       {11000},
       "the shop door's bell, two strikes",
       Effect(11000, 15, [](double r) { return DoorBell(r); })},
      {"dane/puk.wav",
       {11000, 20000},
       "a short knock: a coin, or a roll bouncing",
       Effect(11000, 16, [](double r) { return WoodKnock(r, 0.85, 0.6); })},
      {"dane/bulki.wav",
       {11000},
       "a voice: \"Bułki!\"",
       Effect(11000, 17,
              Word(
                  "Bułki!", "-p 99 -s 150", [](double r) { return SadTwoNote(r); },
                  [](const Signal& voice, double r) { return Shout(voice, r, 17); }))},
      {"dane/tort.wav",
       {11000},
       "a cake's wet splat",
       Effect(11000, 18, [](double r) { return Splat(r, 18); })},
      {"dane/miotla.wav",
       {18000},
       "a broom's swish",
       Effect(18000, 19, [](double r) { return Swish(r, 0.3, 19); })},
      {"dane/krok1.wav",
       {11000, 18000},
       "a footstep, heel down",
       Effect(11000, 20, [](double r) { return Footstep(r, 65, 1600, 0.5, 20); })},
      {"dane/krok2.wav",
       {18000},
       "a footstep, the other foot, lighter",
       Effect(18000, 21, [](double r) { return Footstep(r, 100, 2200, 0.35, 21); })},
      {"dane/hi.wav",
       {11000},
       "a high squeak",
       Effect(11000, 22, [](double r) { return Squeak(r); })},
      {"dane/ptak.wav",
       {11000},
       "a short startled bird's cry",
       Effect(11000, 23, [](double r) { return BirdCry(r, 23); })},
      {"dane/fanfara.wav", {8000}, "a brass fanfare, 3 s", Jingle(KeyFanfare, 8000, 24)},
      {"dane/oo.wav",
       {10000},
       "a long falling cry \"oooo!\"",
       Effect(10000, 25, [](double r) { return OhCry(r); })},
      {"dane/koniec.wav", {5410}, "the closing jingle, 2.3 s", Jingle(ClosingJingle, 5410, 26)},
      {"dane/lu.wav",
       {18000},
       "a sung \"lu\"",
       Effect(18000, 27, [](double r) { return LuCall(r); })},
  };
}

std::vector<MusicPairInfo> MusicPairs() {
  return {{"dane/muz8.wav", "dane/muz10.wav", 7420, 44},
          {"dane/muz1.wav", "dane/muz2.wav", 5410, 44},
          {"dane/muz3.wav", "dane/muz4.wav", 5410, 57}};
}

void AddSoundEntries(std::vector<Entry>& out) {
  for (SoundClip& clip : SoundClips()) {
    Entry entry;
    entry.name = clip.name;
    entry.kind = Kind::Wav;
    entry.what = clip.what;
    entry.rate_hz = clip.rates.front();
    entry.make = clip.make;
    out.push_back(std::move(entry));
  }
}

}  // namespace assets
