// Voices: words spoken by espeak-ng's Polish voice, and a small formant singer for cries
// and for the words when espeak-ng is not there.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sounds/synth.h"

namespace assets {

// The samples of a 16-bit or 8-bit PCM WAV as floats, with the file's rate; nothing
// when the bytes are not such a file. espeak-ng writes unknown lengths as FFFFFFFFh, so
// the data chunk runs to the end of the bytes when its size is too large.
struct Pcm {
  Signal samples;
  double rate_hz = 0;
};
std::optional<Pcm> ReadPcmWav(const std::vector<uint8_t>& bytes);

// Runs `espeak-ng -v pl <options> --stdout TEXT` and returns its samples at its own
// rate, or nothing when the program is missing or says nothing. `text` and `options`
// are fixed strings of this program (no quoting is done beyond single quotes).
std::optional<Pcm> Speak(const std::string& text, const std::string& options);

// A sung vowel: harmonics of the pitch weighted by formant resonances.
struct Formant {
  double centre_hz, width_hz, gain;
};
std::vector<Formant> VowelFormants(char vowel);  // 'a', 'o', 'u', 'i', 'e', 'y'

// pitch_hz(t) and formants(t) over `seconds`; amplitude follows `gain(t)`.
template <typename Pitch, typename Shape, typename Gain>
Signal Sing(double seconds, double rate_hz, Pitch pitch_hz, Shape formants, Gain gain);

template <typename Pitch, typename Shape, typename Gain>
Signal Sing(double seconds, double rate_hz, Pitch pitch_hz, Shape formants, Gain gain) {
  const auto count = static_cast<size_t>(seconds * rate_hz);
  Signal out(count);
  std::vector<double> phase(64, 0.0);
  constexpr double kTwoPi = 6.283185307179586;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate_hz;
    const double f0 = pitch_hz(t);
    const std::vector<Formant> shape = formants(t);
    double sum = 0;
    for (size_t k = 1; k <= phase.size(); ++k) {
      const double fk = f0 * static_cast<double>(k);
      if (fk >= 0.45 * rate_hz) break;
      double weight = 0;
      for (const Formant& f : shape) {
        const double d = (fk - f.centre_hz) / (0.5 * f.width_hz);
        weight += f.gain / (1 + d * d);
      }
      phase[k - 1] += kTwoPi * fk / rate_hz;
      if (phase[k - 1] > kTwoPi) phase[k - 1] -= kTwoPi;
      sum += weight * std::sin(phase[k - 1]) / std::sqrt(static_cast<double>(k));
    }
    out[i] = static_cast<float>(sum * gain(t));
  }
  return out;
}

}  // namespace assets
