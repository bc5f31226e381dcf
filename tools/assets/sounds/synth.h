// Small sound synthesis for the clips: noise, tones, envelopes, filters, resampling,
// loudness and the 8-bit quantiser. Signals are float samples in -1..1 at a given rate.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assets {

using Signal = std::vector<float>;

// The sound card runs at 1000000 / (1000000 div rate) Hz, not at the rate asked for.
double CardRateHz(int rate_hz);
// One tick of the system timer, in seconds.
inline constexpr double kTickSeconds = 65536.0 / 1193180.0;

// A small deterministic generator (xorshift64*), so that every clip is reproducible.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double Uniform();                               // 0 <= x < 1
  double Bipolar() { return 2 * Uniform() - 1; }  // -1 <= x < 1

 private:
  uint64_t state_;
};

// A second-order filter (the common "cookbook" biquads), direct form I.
class Biquad {
 public:
  static Biquad LowPass(double rate_hz, double cutoff_hz, double q = 0.7071);
  static Biquad HighPass(double rate_hz, double cutoff_hz, double q = 0.7071);
  static Biquad BandPass(double rate_hz, double centre_hz, double q);
  float Process(float x);
  // This filter's coefficients with another one's memory: for filters that move.
  Biquad WithStateOf(const Biquad& other) const {
    Biquad f = *this;
    f.x1_ = other.x1_;
    f.x2_ = other.x2_;
    f.y1_ = other.y1_;
    f.y2_ = other.y2_;
    return f;
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Runs a filter over the whole signal in place.
void Apply(Biquad filter, Signal& signal);
// A fourth-order low-pass (two cascaded biquads): used before every quantisation.
void LowPass4(Signal& signal, double rate_hz, double cutoff_hz);
// The same on a looping signal: the filter runs twice around, so that the end flows
// into the start without a step.
void LowPass4Loop(Signal& signal, double rate_hz, double cutoff_hz);

Signal Noise(Rng& rng, size_t count);

// A band-limited tone: harmonic k has amplitude partials[k-1]; harmonics at or above
// 0.45 of the sample rate are left out. frequency_hz(i) gives the pitch per sample.
template <typename Pitch>
Signal Tone(size_t count, double rate_hz, const std::vector<double>& partials, Pitch frequency_hz);

// Envelopes, as gains per sample.
// Attack in a straight line, then an exponential decay with the given time constant.
float PercEnvelope(double t_s, double attack_s, double decay_s);
// Multiplies the first and last samples by half-cosine ramps.
void Fade(Signal& signal, size_t in_samples, size_t out_samples);
void FadeSeconds(Signal& signal, double rate_hz, double in_s, double out_s);

// Band-limited resampling (windowed sinc, cut below the lower Nyquist frequency).
Signal Resample(const Signal& in, double from_hz, double to_hz);

// Removes the mean, so that the clip's midline sits at 128.
void RemoveDc(Signal& signal);
// The loudest 50 ms window's RMS: the level a short clip is heard at.
double Loudness(const Signal& signal, double rate_hz);
double Peak(const Signal& signal);
// Scales to the common loudness target, never letting the peak pass kPeakLimit.
inline constexpr double kLoudnessTarget = 0.22;
inline constexpr double kPeakLimit = 0.94;
void Normalize(Signal& signal, double rate_hz);

// 8-bit unsigned samples (128 = silence) with triangular dither of one step each side.
std::vector<uint8_t> ToUnsigned8(const Signal& signal, Rng& rng);
// The inverse, for listening and measuring.
Signal FromUnsigned8(const std::vector<uint8_t>& samples);

// The finishing of every effect: low-pass below Nyquist, DC removed, normalised, short
// fades at both ends, dithered to 8 bits.
std::vector<uint8_t> Finish(Signal signal, double rate_hz, uint64_t seed);

template <typename Pitch>
Signal Tone(size_t count, double rate_hz, const std::vector<double>& partials, Pitch frequency_hz) {
  Signal out(count, 0.0f);
  std::vector<double> phase(partials.size(), 0.0);
  constexpr double kTwoPi = 6.283185307179586;
  for (size_t i = 0; i < count; ++i) {
    const double f = frequency_hz(i);
    double sum = 0;
    for (size_t k = 0; k < partials.size(); ++k) {
      const double fk = f * static_cast<double>(k + 1);
      if (fk >= 0.45 * rate_hz) break;
      phase[k] += kTwoPi * fk / rate_hz;
      if (phase[k] > kTwoPi) phase[k] -= kTwoPi;
      sum += partials[k] * std::sin(phase[k]);
    }
    out[i] = static_cast<float>(sum);
  }
  return out;
}

}  // namespace assets
