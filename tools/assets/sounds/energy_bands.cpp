#include "sounds/energy_bands.h"

#include <complex>

namespace assets {

namespace {

constexpr double kPi = 3.141592653589793;

// In-place radix-2 FFT; the size is a power of two.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2 * kPi / static_cast<double>(len));
    for (size_t start = 0; start < n; start += len) {
      std::complex<double> w = 1;
      for (size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> u = a[start + k], v = a[start + k + len / 2] * w;
        a[start + k] = u + v;
        a[start + k + len / 2] = u - v;
        w *= step;
      }
    }
  }
}

double BinHz(size_t k, size_t bins, double rate_hz) {
  return static_cast<double>(k) * rate_hz / (2.0 * static_cast<double>(bins - 1));
}

}  // namespace

std::vector<double> PowerSpectrum(const Signal& signal) {
  size_t n = 2;
  while (n < signal.size()) n <<= 1;
  std::vector<std::complex<double>> a(n);
  for (size_t i = 0; i < signal.size(); ++i) a[i] = signal[i];
  Fft(a);
  // One side: the bins between 0 and half the rate count twice.
  std::vector<double> power(n / 2 + 1);
  for (size_t k = 0; k <= n / 2; ++k) power[k] = std::norm(a[k]) * (k == 0 || k == n / 2 ? 1 : 2);
  return power;
}

double BandShare(const Signal& signal, double rate_hz, double low_hz, double high_hz) {
  const std::vector<double> power = PowerSpectrum(signal);
  double band = 0, all = 0;
  for (size_t k = 1; k < power.size(); ++k) {
    const double hz = BinHz(k, power.size(), rate_hz);
    all += power[k];
    if (hz >= low_hz && hz < high_hz) band += power[k];
  }
  return all > 0 ? band / all : 0;
}

double Centroid(const Signal& signal, double rate_hz) {
  const std::vector<double> power = PowerSpectrum(signal);
  double weighted = 0, all = 0;
  for (size_t k = 1; k < power.size(); ++k) {
    weighted += BinHz(k, power.size(), rate_hz) * power[k];
    all += power[k];
  }
  return all > 0 ? weighted / all : 0;
}

}  // namespace assets
