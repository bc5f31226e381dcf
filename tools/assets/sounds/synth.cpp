#include "sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {
constexpr double kPi = 3.141592653589793;
}

double CardRateHz(int rate_hz) { return 1000000.0 / (1000000 / rate_hz); }

double Rng::Uniform() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) * (1.0 / 9007199254740992.0);
}

Biquad Biquad::LowPass(double rate_hz, double cutoff_hz, double q) {
  const double w = 2 * kPi * cutoff_hz / rate_hz, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  const double a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 - c) / 2 / a0;
  f.b1_ = (1 - c) / a0;
  f.b2_ = (1 - c) / 2 / a0;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(double rate_hz, double cutoff_hz, double q) {
  const double w = 2 * kPi * cutoff_hz / rate_hz, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  const double a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 + c) / 2 / a0;
  f.b1_ = -(1 + c) / a0;
  f.b2_ = (1 + c) / 2 / a0;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

// Unity gain at the centre.
Biquad Biquad::BandPass(double rate_hz, double centre_hz, double q) {
  const double w = 2 * kPi * centre_hz / rate_hz, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  const double a0 = 1 + alpha;
  Biquad f;
  f.b0_ = alpha / a0;
  f.b1_ = 0;
  f.b2_ = -alpha / a0;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

float Biquad::Process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

void Apply(Biquad filter, Signal& signal) {
  for (float& x : signal) x = filter.Process(x);
}

void LowPass4(Signal& signal, double rate_hz, double cutoff_hz) {
  // Butterworth fourth order: two sections with Q 0.541 and 1.307.
  Apply(Biquad::LowPass(rate_hz, cutoff_hz, 0.5412), signal);
  Apply(Biquad::LowPass(rate_hz, cutoff_hz, 1.3066), signal);
}

void LowPass4Loop(Signal& signal, double rate_hz, double cutoff_hz) {
  Signal twice(signal);
  twice.insert(twice.end(), signal.begin(), signal.end());
  LowPass4(twice, rate_hz, cutoff_hz);
  std::copy(twice.begin() + static_cast<std::ptrdiff_t>(signal.size()), twice.end(),
            signal.begin());
}

Signal Noise(Rng& rng, size_t count) {
  Signal out(count);
  for (float& x : out) x = static_cast<float>(rng.Bipolar());
  return out;
}

float PercEnvelope(double t_s, double attack_s, double decay_s) {
  if (t_s < 0) return 0;
  if (t_s < attack_s) return static_cast<float>(t_s / attack_s);
  return static_cast<float>(std::exp(-(t_s - attack_s) / decay_s));
}

void Fade(Signal& signal, size_t in_samples, size_t out_samples) {
  const size_t n = signal.size();
  in_samples = std::min(in_samples, n);
  out_samples = std::min(out_samples, n);
  for (size_t i = 0; i < in_samples; ++i) {
    signal[i] *=
        static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / in_samples));
  }
  for (size_t i = 0; i < out_samples; ++i) {
    signal[n - 1 - i] *=
        static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / out_samples));
  }
}

void FadeSeconds(Signal& signal, double rate_hz, double in_s, double out_s) {
  Fade(signal, static_cast<size_t>(in_s * rate_hz), static_cast<size_t>(out_s * rate_hz));
}

Signal Resample(const Signal& in, double from_hz, double to_hz) {
  if (in.empty()) return {};
  const double ratio = to_hz / from_hz;
  const auto count = static_cast<size_t>(std::floor(static_cast<double>(in.size()) * ratio));
  const double cutoff = 0.45 * std::min(1.0, ratio);  // in cycles per input sample
  const int half_width = static_cast<int>(std::ceil(8 / std::min(1.0, ratio)));
  Signal out(count);
  for (size_t j = 0; j < count; ++j) {
    const double centre = static_cast<double>(j) / ratio;
    const long first = static_cast<long>(std::floor(centre)) - half_width + 1;
    double sum = 0;
    for (long i = first; i < first + 2 * half_width; ++i) {
      if (i < 0 || i >= static_cast<long>(in.size())) continue;
      const double d = static_cast<double>(i) - centre;
      const double x = 2 * cutoff * d;
      const double sinc = d == 0 ? 1 : std::sin(kPi * x) / (kPi * x);
      const double window = 0.42 + 0.5 * std::cos(kPi * d / half_width) +
                            0.08 * std::cos(2 * kPi * d / half_width);  // Blackman
      sum += in[static_cast<size_t>(i)] * 2 * cutoff * sinc * window;
    }
    out[j] = static_cast<float>(sum);
  }
  return out;
}

void RemoveDc(Signal& signal) {
  if (signal.empty()) return;
  double sum = 0;
  for (float x : signal) sum += x;
  const auto mean = static_cast<float>(sum / static_cast<double>(signal.size()));
  for (float& x : signal) x -= mean;
}

double Loudness(const Signal& signal, double rate_hz) {
  const size_t window = std::max<size_t>(1, static_cast<size_t>(0.05 * rate_hz));
  double sum = 0, best = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    sum += static_cast<double>(signal[i]) * signal[i];
    if (i >= window) sum -= static_cast<double>(signal[i - window]) * signal[i - window];
    const size_t n = std::min(i + 1, window);
    best = std::max(best, sum / static_cast<double>(n));
  }
  return std::sqrt(std::max(0.0, best));
}

double Peak(const Signal& signal) {
  double peak = 0;
  for (float x : signal) peak = std::max(peak, static_cast<double>(std::fabs(x)));
  return peak;
}

void Normalize(Signal& signal, double rate_hz) {
  const double loudness = Loudness(signal, rate_hz), peak = Peak(signal);
  if (loudness <= 0 || peak <= 0) return;
  const auto gain = static_cast<float>(std::min(kLoudnessTarget / loudness, kPeakLimit / peak));
  for (float& x : signal) x *= gain;
}

std::vector<uint8_t> ToUnsigned8(const Signal& signal, Rng& rng) {
  std::vector<uint8_t> out(signal.size());
  for (size_t i = 0; i < signal.size(); ++i) {
    const double dither = rng.Uniform() - rng.Uniform();  // triangular, -1..1 steps
    const double v = std::round(128.0 + 127.0 * signal[i] + dither);
    out[i] = static_cast<uint8_t>(std::clamp(v, 1.0, 255.0));
  }
  return out;
}

Signal FromUnsigned8(const std::vector<uint8_t>& samples) {
  Signal out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    out[i] = static_cast<float>((samples[i] - 128) / 127.0);
  return out;
}

std::vector<uint8_t> Finish(Signal signal, double rate_hz, uint64_t seed) {
  LowPass4(signal, rate_hz, 0.42 * rate_hz);
  RemoveDc(signal);
  Normalize(signal, rate_hz);
  Fade(signal, static_cast<size_t>(0.002 * rate_hz) + 1, static_cast<size_t>(0.006 * rate_hz) + 1);
  Rng rng(seed);
  return ToUnsigned8(signal, rng);
}

}  // namespace assets
