#include "sounds/psola.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kFrameStepS = 0.005;

// Linear interpolation between samples; silence outside the signal.
double At(const Signal& s, double position) {
  if (position < 0) return 0;
  const auto i = static_cast<size_t>(position);
  if (i + 1 >= s.size()) return i < s.size() ? s[i] : 0;
  const double f = position - static_cast<double>(i);
  return (1 - f) * s[i] + f * s[i + 1];
}

}  // namespace

std::vector<PitchFrame> TrackPitch(const Signal& signal, double rate_hz, double min_hz,
                                   double max_hz) {
  const auto window = static_cast<size_t>(0.03 * rate_hz);
  const auto hop = static_cast<size_t>(kFrameStepS * rate_hz);
  const auto min_lag = std::max<size_t>(2, static_cast<size_t>(rate_hz / max_hz));
  const auto max_lag = static_cast<size_t>(std::ceil(rate_hz / min_hz));
  std::vector<PitchFrame> frames;
  std::vector<double> r(max_lag + 2, 0.0);
  double loudest = 0;
  for (size_t start = 0; start + window + max_lag + 1 <= signal.size(); start += hop) {
    const float* x = signal.data() + start;
    double e0 = 0;
    for (size_t i = 0; i < window; ++i) e0 += static_cast<double>(x[i]) * x[i];
    double best = 0;
    for (size_t lag = min_lag - 1; lag <= max_lag + 1; ++lag) {
      double c = 0, e1 = 0;
      for (size_t i = 0; i < window; ++i) {
        c += static_cast<double>(x[i]) * x[i + lag];
        e1 += static_cast<double>(x[i + lag]) * x[i + lag];
      }
      r[lag] = e0 > 0 && e1 > 0 ? c / std::sqrt(e0 * e1) : 0;
      if (lag >= min_lag && lag <= max_lag) best = std::max(best, r[lag]);
    }
    double f0 = 0;
    if (best >= 0.7) {
      // The shortest period that is a peak nearly as good as the best: not its double.
      for (size_t lag = min_lag; lag <= max_lag; ++lag) {
        if (r[lag] >= 0.96 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
          const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
          const double denominator = a - 2 * b + c;
          const double shift = denominator < 0 ? 0.5 * (a - c) / denominator : 0;
          f0 = rate_hz / (static_cast<double>(lag) + shift);
          break;
        }
      }
    }
    const double rms = std::sqrt(e0 / static_cast<double>(window));
    loudest = std::max(loudest, rms);
    frames.push_back(
        {(static_cast<double>(start) + 0.5 * static_cast<double>(window)) / rate_hz, f0, rms});
  }
  for (PitchFrame& f : frames) {
    if (f.rms < 0.05 * loudest) f.f0_hz = 0;
  }
  return frames;
}

std::vector<PitchMark> FindPitchMarks(const Signal& signal, double rate_hz,
                                      const std::vector<PitchFrame>& frames) {
  std::vector<PitchMark> marks;
  const auto unvoiced_step = static_cast<size_t>(kFrameStepS * rate_hz);
  auto pitch_at = [&](size_t i) {
    if (frames.empty()) return 0.0;
    const double k =
        std::round((static_cast<double>(i) / rate_hz - frames.front().at_s) / kFrameStepS);
    const auto index = static_cast<size_t>(std::clamp(k, 0.0, frames.size() - 1.0));
    return frames[index].f0_hz;
  };
  // The highest sample in [from, to): the peak of one glottal period.
  auto peak = [&](size_t from, size_t to) {
    to = std::min(to, signal.size());
    size_t best = from;
    for (size_t i = from; i < to; ++i) {
      if (signal[i] > signal[best]) best = i;
    }
    return best;
  };
  size_t i = 0;
  while (i < signal.size()) {
    const double f0 = pitch_at(i);
    if (f0 <= 0) {
      marks.push_back({i, unvoiced_step, false});
      i += unvoiced_step;
      continue;
    }
    const auto period = static_cast<size_t>(std::lround(rate_hz / f0));
    size_t at;
    if (!marks.empty() && marks.back().voiced) {
      // The next pulse lies about one period after the last one.
      const size_t last = marks.back().at;
      at = peak(last + 3 * period / 4, last + 5 * period / 4 + 1);
    } else {
      at = peak(i, i + period);
    }
    if (at >= signal.size() || (!marks.empty() && at <= marks.back().at)) break;
    marks.push_back({at, period, true});
    i = at + period;
  }
  return marks;
}

Signal Psola(const Signal& signal, double rate_hz, const std::vector<PitchMark>& marks,
             const PsolaShape& shape, Rng& rng) {
  Signal out(static_cast<size_t>(shape.seconds * rate_hz), 0.0f);
  if (marks.empty()) return out;
  double o = 0;  // the output position of the next grain's centre, in samples
  while (o < static_cast<double>(out.size())) {
    const double t = o / rate_hz;
    const double source = shape.source_s(t) * rate_hz;
    // The input mark nearest to the source time.
    auto next = std::lower_bound(marks.begin(), marks.end(), source,
                                 [](const PitchMark& m, double x) { return m.at < x; });
    if (next == marks.end() ||
        (next != marks.begin() && source - std::prev(next)->at < next->at - source)) {
      --next;
    }
    const PitchMark& m = *next;
    const double pitch = shape.pitch_hz(t);
    double step = m.voiced && pitch > 0 ? rate_hz / pitch : static_cast<double>(m.period);
    if (m.voiced) step *= 1 + shape.jitter * rng.Bipolar();
    const double scale = m.voiced ? shape.formant_scale : 1.0;
    const double half = static_cast<double>(m.period) / scale;  // output samples each side
    // Hann grains of half-width `half`, `step` apart, sum to half / step.
    const double gain = step / half;
    const auto first = static_cast<long>(std::ceil(o - half));
    const auto last = static_cast<long>(std::floor(o + half));
    for (long j = std::max(0L, first); j <= last && j < static_cast<long>(out.size()); ++j) {
      const double d = static_cast<double>(j) - o;
      const double w = 0.5 + 0.5 * std::cos(kPi * d / half);
      out[static_cast<size_t>(j)] +=
          static_cast<float>(gain * w * At(signal, static_cast<double>(m.at) + d * scale));
    }
    o += step;
  }
  return out;
}

}  // namespace assets
