#include "sounds/music.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace assets {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Held notes: quick attack, a settle to a sustain level, and a cosine release that ends
// with the note, so that notes never run into the next bar's start.
float HeldEnvelope(double t, double length, double sustain, double settle_s) {
  constexpr double kAttack = 0.012, kRelease = 0.035;
  if (t < 0 || t >= length) return 0;
  double g =
      t < kAttack ? t / kAttack : sustain + (1 - sustain) * std::exp(-(t - kAttack) / settle_s);
  const double left = length - t;
  if (left < kRelease) g *= 0.5 - 0.5 * std::cos(3.141592653589793 * left / kRelease);
  return static_cast<float>(g);
}

Signal Drum(const Note& note, double rate_hz, uint64_t seed) {
  Rng rng(seed);
  const double length = note.instrument == Instrument::Kick ? 0.22 : 0.12;
  const auto count = static_cast<size_t>(length * rate_hz);
  Signal out(count);
  double phase = 0;
  Biquad band = note.instrument == Instrument::Hat
                    ? Biquad::BandPass(rate_hz, std::min(3200.0, 0.33 * rate_hz), 1.2)
                    : Biquad::BandPass(rate_hz, 1100, 0.8);
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate_hz;
    double v = 0;
    if (note.instrument == Instrument::Kick) {
      const double f = 45 + 75 * std::exp(-t / 0.03);
      phase += kTwoPi * f / rate_hz;
      v = std::sin(phase) * PercEnvelope(t, 0.002, 0.07);
    } else if (note.instrument == Instrument::Snare) {
      phase += kTwoPi * 190 / rate_hz;
      v = 1.6 * band.Process(static_cast<float>(rng.Bipolar())) * PercEnvelope(t, 0.001, 0.05) +
          0.4 * std::sin(phase) * PercEnvelope(t, 0.001, 0.03);
    } else {
      v = 1.8 * band.Process(static_cast<float>(rng.Bipolar())) * PercEnvelope(t, 0.001, 0.02);
    }
    out[i] = static_cast<float>(v);
  }
  Fade(out, 0, count / 4);
  return out;
}

}  // namespace

double MidiHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

int ParsePitch(const std::string& name) {
  if (name.empty() || name == "r") return -1;
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int semitone = kSemitone[(name[0] - 'A') % 7];
  size_t at = 1;
  for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at) {
    semitone += name[at] == '#' ? 1 : -1;
  }
  const int octave = std::stoi(name.substr(at));
  return 12 * (octave + 1) + semitone;
}

int AddLine(const std::string& line, Instrument instrument, double level, int first_step,
            double step_s, std::vector<Note>& out) {
  std::istringstream words(line);
  std::string word;
  int step = first_step;
  while (words >> word) {
    if (word == "|") continue;
    const size_t colon = word.find(':');
    const int steps = std::stoi(word.substr(colon + 1));
    const int midi = ParsePitch(word.substr(0, colon));
    if (midi >= 0) out.push_back({step * step_s, steps * step_s, midi, level, instrument});
    step += steps;
  }
  return step;
}

Signal RenderNote(const Note& note, double rate_hz, uint64_t seed) {
  if (note.instrument == Instrument::Kick || note.instrument == Instrument::Snare ||
      note.instrument == Instrument::Hat) {
    Signal drum = Drum(note, rate_hz, seed);
    for (float& x : drum) x *= static_cast<float>(note.level);
    return drum;
  }
  const double f = MidiHz(note.midi);
  std::vector<double> partials;
  double sustain = 0.7, settle = 0.12, vibrato = 0;
  double length = note.length_s;
  switch (note.instrument) {
    case Instrument::Lead:  // a reedy, accordion-like voice
      partials = {1, 0.4, 0.55, 0.15, 0.28, 0.08, 0.12, 0.05};
      sustain = 0.65;
      vibrato = 0.004;
      length *= 0.94;
      break;
    case Instrument::Brass:
      partials = {1, 0.85, 0.65, 0.5, 0.38, 0.28, 0.2, 0.14, 0.1, 0.07};
      sustain = 0.8;
      settle = 0.08;
      vibrato = 0.003;
      length *= 0.95;
      break;
    case Instrument::Bass:
      partials = {1, 0.55, 0.3, 0.15, 0.08};
      sustain = 0.0;
      settle = 0.22;
      length *= 0.9;
      break;
    default:  // Chord: a short soft stab on the off-beat
      partials = {1, 0.3, 0.18, 0.06};
      sustain = 0.0;
      settle = 0.07;
      length *= 0.8;
      break;
  }
  const auto count = static_cast<size_t>(length * rate_hz) + 1;
  Signal out = Tone(count, rate_hz, partials, [&](size_t i) {
    const double t = static_cast<double>(i) / rate_hz;
    const double depth = vibrato * std::min(1.0, std::max(0.0, (t - 0.12) / 0.1));
    return f * (1 + depth * std::sin(kTwoPi * 5.5 * t));
  });
  // Brass dies away slowly on long notes, as a held horn note does.
  const double fall_s = note.instrument == Instrument::Brass ? 1.4 : 1e9;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate_hz;
    out[i] *= static_cast<float>(note.level * std::exp(-t / fall_s)) *
              HeldEnvelope(t, length, sustain, settle);
  }
  return out;
}

Signal MixNotes(const std::vector<Note>& notes, double rate_hz, uint64_t seed, double tail_s) {
  double end = 0;
  for (const Note& n : notes) end = std::max(end, n.start_s + n.length_s);
  Signal mix(static_cast<size_t>((end + tail_s) * rate_hz), 0.0f);
  for (size_t k = 0; k < notes.size(); ++k) {
    const Signal one = RenderNote(notes[k], rate_hz, seed + k);
    const auto at = static_cast<size_t>(std::lround(notes[k].start_s * rate_hz));
    for (size_t i = 0; i < one.size() && at + i < mix.size(); ++i) mix[at + i] += one[i];
  }
  return mix;
}

size_t MusicHalfSamples(int interval_ticks, int rate_hz) {
  return static_cast<size_t>(std::lround(interval_ticks * kTickSeconds * CardRateHz(rate_hz))) + 1;
}

MusicPair MakeMusicPair(const std::vector<Note>& notes, int interval_ticks, int rate_hz,
                        uint64_t seed) {
  const double rate = CardRateHz(rate_hz);
  const double interval_s = interval_ticks * kTickSeconds;
  const size_t half = MusicHalfSamples(interval_ticks, rate_hz);
  Signal halves[2] = {Signal(half, 0.0f), Signal(half, 0.0f)};
  for (size_t k = 0; k < notes.size(); ++k) {
    const Signal one = RenderNote(notes[k], rate, seed + k);
    // Half h's sample j sounds at loop time h * interval + j / rate; the note is also
    // placed one loop earlier, for the tails that run over the loop's end.
    for (int h = 0; h < 2; ++h) {
      for (int wrap = -1; wrap <= 0; ++wrap) {
        const double offset_s = notes[k].start_s + wrap * 2 * interval_s - h * interval_s;
        const long at = std::lround(offset_s * rate);
        for (size_t i = 0; i < one.size(); ++i) {
          const long j = at + static_cast<long>(i);
          if (j >= 0 && j < static_cast<long>(half)) halves[h][static_cast<size_t>(j)] += one[i];
        }
      }
    }
  }
  // Low-pass each half as a continuation of the other one, so the filter starts settled.
  const size_t lead_in = std::min<size_t>(512, half);
  Signal filtered[2];
  for (int h = 0; h < 2; ++h) {
    const Signal& before = halves[1 - h];
    Signal run(before.end() - static_cast<std::ptrdiff_t>(lead_in), before.end());
    run.insert(run.end(), halves[h].begin(), halves[h].end());
    LowPass4(run, rate, 0.42 * rate);
    filtered[h].assign(run.begin() + static_cast<std::ptrdiff_t>(lead_in), run.end());
  }
  halves[0] = filtered[0];
  halves[1] = filtered[1];
  // One gain and one midline for both halves, from the whole loop.
  Signal loop(halves[0]);
  loop.insert(loop.end(), halves[1].begin(), halves[1].end());
  const double loudness = Loudness(loop, rate), peak = Peak(loop);
  double mean = 0;
  for (float x : loop) mean += x;
  mean /= static_cast<double>(loop.size());
  const double gain =
      std::min(kLoudnessTarget * 0.9 / loudness, kPeakLimit / (peak + std::fabs(mean)));
  MusicPair pair;
  for (int h = 0; h < 2; ++h) {
    for (float& x : halves[h]) x = static_cast<float>((x - mean) * gain);
    Rng rng(seed * 31 + static_cast<uint64_t>(h));
    (h == 0 ? pair.first : pair.second) = ToUnsigned8(halves[h], rng);
  }
  return pair;
}

}  // namespace assets
