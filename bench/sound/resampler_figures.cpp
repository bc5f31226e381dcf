// The resamplers of the card's sound, measured: the window's (libsoxr) against the
// cubic it replaced, the headless WAV's (libsoxr) against SDL_AudioStream before
// it. Prints rows for bench/run's table: figure, measured, target, ratio.
//
// - images: the card plays a tone at one of its rates from 7 to 11 kHz; the
//   resampled output's mirror image at (card rate - tone), in the band from half
//   the card's rate to its rate, against the tone, the worst over tones up to 80 %
//   of the card's Nyquist frequency and over the rates.
// - delay: how late the output is against its input (a 300 Hz tone's phase).
// - lag: how far the output stays behind the input fed 16 samples at a time, the
//   most over a second: what the card must render ahead of the device for it.
// - cost: CPU per second of card sound, and per new resampler (the window makes one
//   per stretch: each clip, volume change or speaker switch).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/host/cubic_resampler.h"
#include "platform/host/soxr_resampler.h"

namespace {

// The card's rates from 7 to 11 kHz that the game plays: time constants 118 (7200
// Hz asked), 121 (7400), 122 (7420), 131 (8000), 145 (9000), 156 (10000), 166 (11000).
const double kCardRates[] = {1e6 / 138, 1e6 / 135, 1e6 / 134, 1e6 / 125,
                             1e6 / 111, 1e6 / 100, 1e6 / 90};

// One resampler under test: made for an input rate (Hz as the card passes it) and an
// output rate; Put appends output.
struct Stream {
  virtual ~Stream() = default;
  virtual void Put(const std::vector<int16_t>& in, std::vector<int16_t>& out) = 0;
  virtual void Flush(std::vector<int16_t>&) {}
};

struct Cubic final : Stream {
  Cubic(double in_hz, int out_hz) : in(static_cast<int>(std::lround(in_hz))), r(out_hz) {}
  void Put(const std::vector<int16_t>& s, std::vector<int16_t>& out) override { r.Put(s, in, out); }
  int in;
  host::CubicResampler r;
};

struct Soxr final : Stream {
  Soxr(double in_hz, int out_hz) : r(in_hz, out_hz) {}
  void Put(const std::vector<int16_t>& s, std::vector<int16_t>& out) override { r.Put(s, out); }
  void Flush(std::vector<int16_t>& out) override { r.Flush(out); }
  host::SoxrResampler r;
};

// SDL 2.26's stream, as the headless host used it: puts of at most 256 samples.
struct SdlStream final : Stream {
  SdlStream(double in_hz, int out_hz)
      : s(SDL_NewAudioStream(AUDIO_S16SYS, 1, static_cast<int>(std::lround(in_hz)), AUDIO_S16SYS, 1,
                             out_hz)) {}
  ~SdlStream() override { SDL_FreeAudioStream(s); }
  void Drain(std::vector<int16_t>& out) {
    const int bytes = SDL_AudioStreamAvailable(s);
    if (bytes <= 0) return;
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(bytes) / 2);
    const int got = SDL_AudioStreamGet(s, out.data() + at, bytes);
    out.resize(at + static_cast<size_t>(std::max(got, 0)) / 2);
  }
  void Put(const std::vector<int16_t>& in, std::vector<int16_t>& out) override {
    for (size_t at = 0; at < in.size(); at += 256) {
      const size_t n = std::min<size_t>(256, in.size() - at);
      SDL_AudioStreamPut(s, in.data() + at, static_cast<int>(n * 2));
      Drain(out);
    }
  }
  void Flush(std::vector<int16_t>& out) override {
    SDL_AudioStreamFlush(s);
    Drain(out);
  }
  SDL_AudioStream* s;
};

using Maker = std::function<std::unique_ptr<Stream>(double in_hz, int out_hz)>;

std::vector<int16_t> Tone(double f, double rate, size_t n, double phase = 0) {
  std::vector<int16_t> s(n);
  for (size_t i = 0; i < n; ++i) {
    s[i] = static_cast<int16_t>(
        std::lround(12000 * std::sin(2 * std::numbers::pi * f * i / rate + phase)));
  }
  return s;
}

// Complex amplitude of one frequency over s[from, to) (Hann window).
std::pair<double, double> Measure(const std::vector<int16_t>& s, size_t from, size_t to, double f,
                                  double rate) {
  const double w = 2 * std::numbers::pi * f / rate;
  double re = 0, im = 0, sum = 0;
  for (size_t i = from; i < to; ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (i - from) / (to - from));
    re += hann * s[i] * std::cos(w * i);
    im -= hann * s[i] * std::sin(w * i);
    sum += hann;
  }
  return {2 * std::hypot(re, im) / sum, std::atan2(im, re)};
}

std::vector<int16_t> Run(const Maker& make, const std::vector<int16_t>& in, double in_hz,
                         int out_hz) {
  auto r = make(in_hz, out_hz);
  std::vector<int16_t> out;
  r->Put(in, out);
  r->Flush(out);
  return out;
}

// In-place radix-2 FFT of a power-of-two length.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / len);
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1;
      for (size_t k = 0; k < len / 2; ++k, w *= step) {
        const auto u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// Power of s[from, to) between two frequencies (Welch: 1024-sample Hann segments,
// half overlapping).
double BandPower(const std::vector<int16_t>& s, size_t from, size_t to, double lo_hz, double hi_hz,
                 double rate) {
  constexpr size_t kSegment = 1024;
  const auto lo = static_cast<size_t>(std::ceil(lo_hz * kSegment / rate));
  const auto hi = static_cast<size_t>(std::floor(hi_hz * kSegment / rate));
  std::vector<std::complex<double>> bins(kSegment);
  double power = 0;
  for (size_t at = from; at + kSegment <= to; at += kSegment / 2) {
    for (size_t i = 0; i < kSegment; ++i) {
      bins[i] = s[at + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kSegment));
    }
    Fft(bins);
    for (size_t k = lo; k <= hi; ++k) power += std::norm(bins[k]);
  }
  return power;
}

// The card's output as white noise at each rate: the power in the band of the
// images (half the card's rate to its rate) against the power below it, dB, the
// worst over the rates.
double NoiseImages(const Maker& make, int out_hz) {
  double worst = -300;
  uint32_t seed = 1;
  for (const double fs : kCardRates) {
    std::vector<int16_t> in(static_cast<size_t>(fs / 2));
    for (int16_t& v : in) {
      seed = seed * 1664525u + 1013904223u;
      v = static_cast<int16_t>(static_cast<int>(seed >> 20) - 2048) * 6;
    }
    const auto out = Run(make, in, fs, out_hz);
    const size_t from = out_hz / 20, to = out.size() - out_hz / 20;
    const double signal = BandPower(out, from, to, 0, fs / 2, out_hz);
    const double images = BandPower(out, from, to, fs / 2, fs, out_hz);
    worst = std::max(worst, 10 * std::log10(images / signal));
  }
  return worst;
}

// The game's own clips (dane/*.wav of the data directory, 8-bit unsigned after a
// 44-byte header), one after the other, as the card plays them.
std::vector<int16_t> GameClips(const std::filesystem::path& data_dir) {
  std::vector<int16_t> all;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(data_dir / "dane", error)) {
    if (entry.path().extension() == ".wav") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t i = 44; i < bytes.size(); ++i) {
      all.push_back(static_cast<int16_t>((static_cast<uint8_t>(bytes[i]) - 128) * 256));
    }
  }
  return all;
}

// The same for the game's clips played at each rate.
double ClipImages(const Maker& make, int out_hz, const std::vector<int16_t>& clips) {
  double worst = -300;
  for (const double fs : kCardRates) {
    const auto out = Run(make, clips, fs, out_hz);
    const double signal = BandPower(out, 0, out.size(), 0, fs / 2, out_hz);
    const double images = BandPower(out, 0, out.size(), fs / 2, fs, out_hz);
    worst = std::max(worst, 10 * std::log10(images / signal));
  }
  return worst;
}

// Worst image against its tone, dB.
double Images(const Maker& make, int out_hz) {
  double worst = -300;
  for (const double fs : kCardRates) {
    for (double frac = 0.1; frac < 0.81; frac += 0.1) {
      const double f = frac * fs / 2;
      const auto out = Run(make, Tone(f, fs, static_cast<size_t>(fs / 2)), fs, out_hz);
      const size_t from = out_hz / 20, to = out.size() - out_hz / 20;
      const double tone = Measure(out, from, to, f, out_hz).first;
      const double image = Measure(out, from, to, fs - f, out_hz).first;
      worst = std::max(worst, 20 * std::log10(std::max(image, 1e-9) / tone));
    }
  }
  return worst;
}

// Output against input, ms (positive: late), from a 300 Hz tone's phase.
double DelayMs(const Maker& make, int out_hz) {
  double worst = 0;
  for (const double fs : kCardRates) {
    const double f = 300;
    const auto out = Run(make, Tone(f, fs, static_cast<size_t>(fs / 2)), fs, out_hz);
    const size_t from = out_hz / 20, to = out.size() - out_hz / 20;
    const auto ideal = Tone(f, out_hz, out.size());
    double lag =
        Measure(out, from, to, f, out_hz).second - Measure(ideal, from, to, f, out_hz).second;
    lag = std::remainder(-lag, 2 * std::numbers::pi);
    worst = std::max(worst, lag / (2 * std::numbers::pi * f) * 1000);
  }
  return worst;
}

// How far behind the input the output stays when fed 16 samples at a time, ms.
double LagMs(const Maker& make, int out_hz) {
  double worst = 0;
  for (const double fs : kCardRates) {
    auto r = make(fs, out_hz);
    const auto in = Tone(440, fs, static_cast<size_t>(fs));
    std::vector<int16_t> out;
    for (size_t at = 0; at < in.size(); at += 16) {
      const std::vector<int16_t> piece(in.begin() + at, in.begin() + std::min(in.size(), at + 16));
      r->Put(piece, out);
      const double behind_s = (at + piece.size()) / fs - out.size() / static_cast<double>(out_hz);
      worst = std::max(worst, behind_s * 1000);
    }
  }
  return worst;
}

// CPU microseconds per second of card sound at 7407 Hz fed 256 at a time, and per
// new resampler with its first 100 ms.
std::pair<double, double> CostUs(const Maker& make, int out_hz) {
  using Clock = std::chrono::steady_clock;
  const double fs = 1e6 / 135;
  const auto in = Tone(440, fs, static_cast<size_t>(fs) * 10);
  auto r = make(fs, out_hz);
  std::vector<int16_t> out;
  out.reserve(in.size() * 8);
  const auto t0 = Clock::now();
  for (size_t at = 0; at < in.size(); at += 256) {
    const std::vector<int16_t> piece(in.begin() + at, in.begin() + std::min(in.size(), at + 256));
    r->Put(piece, out);
  }
  const double per_s = std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / 10;
  const std::vector<int16_t> first(in.begin(), in.begin() + static_cast<ptrdiff_t>(fs / 10));
  double best = 1e9;
  for (int i = 0; i < 5; ++i) {
    const auto t1 = Clock::now();
    auto fresh = make(fs, out_hz);
    out.clear();
    fresh->Put(first, out);
    best = std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - t1).count());
  }
  return {per_s, best};
}

void Row(const std::string& name, double value, const char* unit, const std::string& target,
         const std::string& ratio) {
  char measured[32];
  std::snprintf(measured, sizeof measured, "%.1f %s", value, unit);
  std::printf("%-44s %14s %14s %8s\n", name.c_str(), measured, (target + " " + unit).c_str(),
              ratio.c_str());
}

std::string Ratio(double r) {
  char s[32];
  std::snprintf(s, sizeof s, "%.2f%s", r, r <= 1 ? "" : " !");
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  // bench/run passes the data directory: the game's clips are measured too.
  const std::vector<int16_t> clips = argc > 1 ? GameClips(argv[1]) : std::vector<int16_t>{};
  const struct {
    const char* name;
    int out_hz;
    Maker make;
  } resamplers[] = {
      {"window, libsoxr", 48000,
       [](double in, int out) { return std::make_unique<Soxr>(in, out); }},
      {"window before, cubic", 48000,
       [](double in, int out) { return std::make_unique<Cubic>(in, out); }},
      {"WAV, libsoxr", 44100, [](double in, int out) { return std::make_unique<Soxr>(in, out); }},
      {"WAV before, SDL stream", 44100,
       [](double in, int out) { return std::make_unique<SdlStream>(in, out); }},
  };
  // An image's level is an amplitude ratio: the table's ratio is one too.
  for (const auto& r : resamplers) {
    if (clips.empty()) break;
    const double images = ClipImages(r.make, r.out_hz, clips);
    Row(std::string("clips' images at 7-11 kHz, ") + r.name, images, "dB", "-60",
        Ratio(std::pow(10.0, (images + 60) / 20)));
  }
  for (const auto& r : resamplers) {
    const double images = NoiseImages(r.make, r.out_hz);
    Row(std::string("  noise's images, ") + r.name, images, "dB", "-60",
        Ratio(std::pow(10.0, (images + 60) / 20)));
  }
  for (const auto& r : resamplers) {
    const double images = Images(r.make, r.out_hz);
    Row(std::string("  worst tone's, ") + r.name, images, "dB", "-60",
        Ratio(std::pow(10.0, (images + 60) / 20)));
  }
  for (const auto& r : resamplers) {
    const double delay = DelayMs(r.make, r.out_hz);
    Row(std::string("delay, ") + r.name, delay, "ms", "5", Ratio(std::max(delay, 0.0) / 5));
  }
  for (const auto& r : resamplers) {
    Row(std::string("held back, fed 16 a time, ") + r.name, LagMs(r.make, r.out_hz), "ms", "-",
        "-");
  }
  for (const auto& r : resamplers) {
    const auto [per_s, fresh] = CostUs(r.make, r.out_hz);
    Row(std::string("CPU a second of sound, ") + r.name, per_s, "us", "-", "-");
    Row(std::string("  a new one + 100 ms, ") + r.name, fresh, "us", "-", "-");
  }
}
