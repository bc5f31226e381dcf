#include "sounds/effects.h"

#include <algorithm>
#include <cmath>

#include "sounds/voice.h"

namespace assets {

namespace {

constexpr double kTwoPi = 6.283185307179586;

size_t Count(double rate_hz, double seconds) { return static_cast<size_t>(rate_hz * seconds); }

// Harmonic k of a tone at f_hz, left out when it would pass the usable band and fold back.
double Harmonic(double phase, int k, double f_hz, double rate_hz) {
  return k * f_hz < 0.45 * rate_hz ? std::sin(k * phase) : 0.0;
}

// A sum of decaying sine modes, the sound of a struck body.
struct Mode {
  double hz, decay_s, level;
};
Signal Modes(double rate_hz, double seconds, const std::vector<Mode>& modes) {
  Signal out(Count(rate_hz, seconds), 0.0f);
  for (const Mode& m : modes) {
    if (m.hz >= 0.45 * rate_hz) continue;
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / rate_hz;
      out[i] += static_cast<float>(m.level * std::sin(kTwoPi * m.hz * t) *
                                   PercEnvelope(t, 0.0008, m.decay_s));
    }
  }
  return out;
}

// Noise through a band-pass whose centre follows centre_hz(t).
template <typename Centre, typename Gain>
Signal ColouredNoise(double rate_hz, double seconds, double q, uint64_t seed, Centre centre_hz,
                     Gain gain) {
  Rng rng(seed);
  Signal out(Count(rate_hz, seconds));
  Biquad band = Biquad::BandPass(rate_hz, centre_hz(0.0), q);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate_hz;
    if (i % 16 == 0) {  // the filter moves in small steps; its state carries over
      Biquad next = Biquad::BandPass(rate_hz, std::min(centre_hz(t), 0.42 * rate_hz), q);
      band = next.WithStateOf(band);
    }
    out[i] = band.Process(static_cast<float>(rng.Bipolar())) * static_cast<float>(gain(t));
  }
  return out;
}

}  // namespace

Signal Wind(double rate_hz, double seconds, double low_hz, double high_hz, uint64_t seed) {
  // A gust: the noise band rises with the swell and falls back as it dies away; a slow
  // second band gives the whistle.
  auto swell = [&](double t) {
    const double x = t / seconds;
    return std::pow(std::sin(3.141592653589793 * std::pow(x, 0.7)), 2.0);
  };
  Signal body = ColouredNoise(
      rate_hz, seconds, 1.3, seed, [&](double t) { return low_hz + (high_hz - low_hz) * swell(t); },
      swell);
  Signal whistle = ColouredNoise(
      rate_hz, seconds, 9, seed + 1,
      [&](double t) {
        return 1.6 * high_hz + 0.3 * high_hz * std::sin(kTwoPi * 0.9 * t) * swell(t);
      },
      [&](double t) { return 0.5 * swell(t) * swell(t); });
  for (size_t i = 0; i < body.size(); ++i) body[i] += whistle[i];
  return body;
}

Signal WoodKnock(double rate_hz, double pitch, double ring) {
  Signal out = Modes(rate_hz, 0.12,
                     {{520 * pitch, 0.030 * ring, 1.0},
                      {1270 * pitch, 0.018 * ring, 0.6},
                      {2150 * pitch, 0.010 * ring, 0.35},
                      {3400 * pitch, 0.006 * ring, 0.2}});
  Rng rng(7);
  for (size_t i = 0; i < std::min<size_t>(out.size(), Count(rate_hz, 0.004)); ++i) {
    out[i] += static_cast<float>(0.5 * rng.Bipolar() * (1 - i / (0.004 * rate_hz)));
  }
  return out;
}

Signal HollowKnock(double rate_hz, uint64_t seed) {
  // A knuckle on a hollow wooden box: the box's low boom, and the dry tick of the wood
  // (short modes and a burst of noise between 1 and 3 kHz) that small speakers give.
  Signal out = ColouredNoise(
      rate_hz, 0.16, 1.3, seed, [](double) { return 1900.0; },
      [](double t) { return 1.2 * PercEnvelope(t, 0.0002, 0.002); });
  const Signal wood =
      Modes(rate_hz, 0.16, {{1150, 0.012, 0.7}, {1750, 0.006, 0.5}, {2650, 0.004, 0.35}});
  Signal boom(out.size());
  double phase = 0;
  for (size_t i = 0; i < boom.size(); ++i) {
    const double t = static_cast<double>(i) / rate_hz;
    phase += kTwoPi * (70 + 90 * std::exp(-t / 0.025)) / rate_hz;
    boom[i] = static_cast<float>((std::sin(phase) + 0.25 * std::sin(2 * phase)) *
                                 PercEnvelope(t, 0.003, 0.045));
  }
  Apply(Biquad::LowPass(rate_hz, 900), boom);
  for (size_t i = 0; i < out.size(); ++i) out[i] += wood[i] + 0.35f * boom[i];
  return out;
}

Signal Splat(double rate_hz, uint64_t seed) {
  const double seconds = 0.38;
  Signal wet = ColouredNoise(
      rate_hz, seconds, 1.1, seed, [&](double t) { return 1800 * std::exp(-t / 0.08) + 300; },
      [&](double t) {
        return PercEnvelope(t, 0.003, 0.09) * (1 + 0.5 * std::sin(kTwoPi * 23 * t));
      });
  double phase = 0;
  for (size_t i = 0; i < wet.size(); ++i) {
    const double t = static_cast<double>(i) / rate_hz;
    phase += kTwoPi * (60 + 140 * std::exp(-t / 0.04)) / rate_hz;
    wet[i] += static_cast<float>(0.8 * std::sin(phase) * PercEnvelope(t, 0.002, 0.06));
  }
  return wet;
}

Signal Swish(double rate_hz, double seconds, uint64_t seed) {
  return ColouredNoise(
      rate_hz, seconds, 1.6, seed,
      [&](double t) { return 1200 + 3800 * std::sin(3.141592653589793 * t / seconds); },
      [&](double t) {
        return std::pow(std::sin(3.141592653589793 * std::pow(t / seconds, 0.6)), 2);
      });
}

Signal ShooSwish(double rate_hz, uint64_t seed) {
  // k - sz - y - k: a click, a hiss around 3 kHz, a short vowel and a closing click.
  Signal out = ColouredNoise(
      rate_hz, 0.32, 1.4, seed, [](double) { return 3200.0; },
      [](double t) {
        return t < 0.2 ? std::min(1.0, t / 0.03) : std::max(0.0, 1 - (t - 0.2) / 0.03);
      });
  Signal vowel = Sing(
      0.1, rate_hz, [](double t) { return 220 - 200 * t; },
      [](double) { return VowelFormants('y'); }, [](double t) { return std::sin(31.4 * t); });
  const size_t at = Count(rate_hz, 0.2);
  for (size_t i = 0; i < vowel.size() && at + i < out.size(); ++i) out[at + i] += 0.5f * vowel[i];
  Signal k = WoodKnock(rate_hz, 2.2, 1.0);
  for (size_t i = 0; i < k.size() / 3 && i < out.size(); ++i) out[i] += 0.4f * k[i];
  return out;
}

Signal DoorBell(double rate_hz) {
  // Two strikes of a small shop bell; inharmonic partials ring at different lengths.
  Signal out(Count(rate_hz, 0.7), 0.0f);
  for (double strike : {0.0, 0.13}) {
    const Signal ring =
        Modes(rate_hz, 0.7 - strike,
              {{1850, 0.25, 1.0}, {2480, 0.12, 0.5}, {3900, 0.06, 0.35}, {1230, 0.3, 0.3}});
    const size_t at = Count(rate_hz, strike);
    for (size_t i = 0; i < ring.size() && at + i < out.size(); ++i)
      out[at + i] += (strike > 0 ? 0.8f : 1.0f) * ring[i];
  }
  return out;
}

Signal Footstep(double rate_hz, double heel_hz, double click_hz, double thump, uint64_t seed) {
  // A hard heel on wooden boards: a click of a few milliseconds (band-passed noise and
  // short board modes around click_hz), which is what small speakers give, over the
  // dull thump of the body's weight.
  const double seconds = 0.11;
  Signal out = ColouredNoise(
      rate_hz, seconds, 1.2, seed, [&](double) { return click_hz; },
      [](double t) { return 1.6 * PercEnvelope(t, 0.0002, 0.0025); });
  const Signal board = Modes(
      rate_hz, seconds,
      {{0.62 * click_hz, 0.014, 0.45}, {click_hz, 0.007, 0.7}, {1.53 * click_hz, 0.004, 0.45}});
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate_hz;
    phase += kTwoPi * heel_hz * (1 + std::exp(-t / 0.01)) / rate_hz;
    out[i] +=
        board[i] + static_cast<float>(thump * std::sin(phase) * PercEnvelope(t, 0.002, 0.022));
  }
  return out;
}

Signal OvenBell(double rate_hz) {
  // A struck bell around 1 kHz: its partials' ratios are the usual church-bell ones.
  return Modes(rate_hz, 1.3,
               {{880, 0.45, 1.0},
                {880 * 2.0, 0.3, 0.5},
                {880 * 2.4, 0.22, 0.35},
                {880 * 3.0, 0.15, 0.25},
                {880 * 0.5, 0.6, 0.3}});
}

Signal Squeak(double rate_hz) {
  Signal out(Count(rate_hz, 0.22));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate_hz;
    const double f =
        2400 + 1300 * std::sin(3.141592653589793 * t / 0.22) + 120 * std::sin(kTwoPi * 38 * t);
    phase += kTwoPi * f / rate_hz;
    const double g = std::sin(3.141592653589793 * t / 0.22);
    out[i] = static_cast<float>((std::sin(phase) + 0.15 * Harmonic(phase, 2, f, rate_hz)) * g);
  }
  return out;
}

Signal BirdCry(double rate_hz, uint64_t seed) {
  // A short harsh "krra": a falling chirp with a rough buzz and a breath of noise.
  const double seconds = 0.1;
  Rng rng(seed);
  Signal out(Count(rate_hz, seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate_hz;
    const double f = 1500 + 1300 * std::exp(-t / 0.03);
    phase += kTwoPi * f / rate_hz;
    const double buzz = 0.6 + 0.4 * std::sin(kTwoPi * 95 * t);
    const double g = std::min(1.0, t / 0.005) * std::max(0.0, 1 - t / seconds);
    out[i] =
        static_cast<float>(g * (buzz * (std::sin(phase) + 0.4 * Harmonic(phase, 2, f, rate_hz)) +
                                0.15 * rng.Bipolar()));
  }
  return out;
}

Signal SadTwoNote(double rate_hz) {
  Signal out(Count(rate_hz, 0.7), 0.0f);
  const double notes[2][2] = {{0.0, 523.25}, {0.3, 392.0}};  // C5 then G4, "wah-wah"
  for (const auto& n : notes) {
    const Signal one = Sing(
        0.4, rate_hz, [&](double t) { return n[1] * (1 - 0.03 * t); },
        [](double t) { return VowelFormants(t < 0.1 ? 'u' : 'a'); },
        [](double t) { return std::sin(3.141592653589793 * t / 0.4); });
    const size_t at = Count(rate_hz, n[0]);
    for (size_t i = 0; i < one.size() && at + i < out.size(); ++i) out[at + i] += one[i];
  }
  return out;
}

Signal OhCry(double rate_hz) {
  const double seconds = 1.6;
  return Sing(
      seconds, rate_hz,
      [&](double t) {
        // A quick rise to the cry's top, then a long fall with a widening tremble.
        const double base =
            t < 0.15 ? 280 + 80 * t / 0.15 : 360 - 160 * (t - 0.15) / (seconds - 0.15);
        return base * (1 + (0.01 + 0.02 * t / seconds) * std::sin(kTwoPi * 6 * t));
      },
      [](double) { return VowelFormants('o'); },
      [&](double t) { return std::min(1.0, t / 0.06) * std::min(1.0, (seconds - t) / 0.4); });
}

Signal LuCall(double rate_hz) {
  const double seconds = 0.36;
  return Sing(
      seconds, rate_hz,
      [&](double t) { return 520 + 80 * std::sin(3.141592653589793 * t / seconds); },
      [](double t) { return VowelFormants(t < 0.06 ? 'i' : 'u'); },
      [&](double t) { return std::min(1.0, t / 0.04) * std::min(1.0, (seconds - t) / 0.12); });
}

}  // namespace assets
