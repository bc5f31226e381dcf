#include "sounds/shout.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "sounds/psola.h"

namespace assets {

namespace {

// The held part of the stressed vowel (its middle, between these fractions of the
// voiced stretch) lasts this many times longer.
constexpr double kHoldFrom = 0.15, kHoldTo = 0.6, kHold = 2.2;

struct Run {
  double from_s, to_s;
};

// Stretches of at least 25 ms of voiced frames.
std::vector<Run> VoicedRuns(const std::vector<PitchFrame>& frames) {
  std::vector<Run> runs;
  for (size_t i = 0; i < frames.size();) {
    if (frames[i].f0_hz <= 0) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j + 1 < frames.size() && frames[j + 1].f0_hz > 0) ++j;
    if (j - i >= 4) runs.push_back({frames[i].at_s, frames[j].at_s});
    i = j + 1;
  }
  return runs;
}

// Straight lines between (time, value) knots, level before the first and after the last.
double Knots(const std::vector<std::pair<double, double>>& knots, double t) {
  if (t <= knots.front().first) return knots.front().second;
  for (size_t k = 1; k < knots.size(); ++k) {
    if (t <= knots[k].first) {
      const auto [t0, v0] = knots[k - 1];
      const auto [t1, v1] = knots[k];
      return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
    }
  }
  return knots.back().second;
}

// Vocal effort: the 2-3 kHz region lifted and the peaks rounded off by a soft
// saturation, which adds the harmonics of a strained voice.
void Strain(Signal& voice, double rate_hz) {
  Biquad presence = Biquad::BandPass(rate_hz, 2200, 0.6);
  for (float& x : voice) x += 1.6f * presence.Process(x);
  const double peak = Peak(voice);
  if (peak <= 0) return;
  constexpr double kDrive = 2.0;
  for (float& x : voice) x = static_cast<float>(std::tanh(kDrive * x / peak) / std::tanh(kDrive));
}

// Breath: noise in the upper formants that follows the voice's level, and an exhale
// through the final vowel's mouth after the voice stops at end_s.
void Breathe(Signal& voice, double rate_hz, double end_s, Rng& rng) {
  Biquad aspiration = Biquad::BandPass(rate_hz, 2200, 0.7);
  const double follow = 1 - std::exp(-1 / (0.01 * rate_hz));
  double level = 0;
  for (float& x : voice) {
    level += (std::fabs(x) - level) * follow;
    x += static_cast<float>(0.35 * level * aspiration.Process(static_cast<float>(rng.Bipolar())));
  }
  const double peak = Peak(voice);
  const auto start = static_cast<size_t>(std::max(0.0, end_s - 0.03) * rate_hz);
  voice.resize(std::max(voice.size(), start + static_cast<size_t>(0.22 * rate_hz)), 0.0f);
  Biquad low = Biquad::BandPass(rate_hz, 2400, 2.5), high = Biquad::BandPass(rate_hz, 3300, 2.5);
  for (size_t i = start; i < voice.size(); ++i) {
    const double t = static_cast<double>(i - start) / rate_hz;
    const auto n = static_cast<float>(rng.Bipolar());
    const double exhale = low.Process(n) + 0.7 * high.Process(n);
    voice[i] += static_cast<float>(0.5 * peak * PercEnvelope(t, 0.02, 0.06) * exhale);
  }
}

}  // namespace

Signal Shout(const Signal& word, double rate_hz, uint64_t seed) {
  const std::vector<PitchFrame> frames = TrackPitch(word, rate_hz, 70, 400);
  const std::vector<Run> runs = VoicedRuns(frames);
  if (runs.empty()) return word;
  const Run stressed = runs.front(), last = runs.back();
  const double hold_from = stressed.from_s + kHoldFrom * (stressed.to_s - stressed.from_s);
  const double hold_to = stressed.from_s + kHoldTo * (stressed.to_s - stressed.from_s);
  const double added_s = (kHold - 1) * (hold_to - hold_from);
  auto output_s = [&](double input_s) {
    if (input_s < hold_from) return input_s;
    if (input_s < hold_to) return hold_from + kHold * (input_s - hold_from);
    return input_s + added_s;
  };
  auto source_s = [&](double t) {
    if (t < hold_from) return t;
    if (t < hold_from + kHold * (hold_to - hold_from)) return hold_from + (t - hold_from) / kHold;
    return t - added_s;
  };
  // The pitch climbs through the held vowel to a peak on the final one and falls a
  // little as the shout ends.
  std::vector<std::pair<double, double>> pitch = {
      {output_s(stressed.from_s), 250}, {output_s(hold_to), 345}, {output_s(stressed.to_s), 355}};
  if (runs.size() > 1) {
    const double mid = 0.5 * (last.from_s + last.to_s);
    pitch.insert(pitch.end(),
                 {{output_s(last.from_s), 375}, {output_s(mid), 365}, {output_s(last.to_s), 310}});
  }
  PsolaShape shape;
  shape.seconds = static_cast<double>(word.size()) / rate_hz + added_s;
  shape.source_s = source_s;
  shape.pitch_hz = [&](double t) { return Knots(pitch, t); };
  shape.formant_scale = 1.08;
  shape.jitter = 0.012;
  Rng rng(seed);
  Signal voice = Psola(word, rate_hz, FindPitchMarks(word, rate_hz, frames), shape, rng);
  if (runs.size() > 1) {
    // The final syllable is shouted as hard as the first one: the synthesizer's is weaker.
    const double from = output_s(last.from_s) - 0.06;
    const std::vector<std::pair<double, double>> gain = {{from, 1.0}, {from + 0.02, 1.6}};
    for (size_t i = 0; i < voice.size(); ++i)
      voice[i] *= static_cast<float>(Knots(gain, static_cast<double>(i) / rate_hz));
  }
  Strain(voice, rate_hz);
  Breathe(voice, rate_hz, output_s(last.to_s), rng);
  return voice;
}

}  // namespace assets
