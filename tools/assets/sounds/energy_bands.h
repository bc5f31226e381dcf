// Where a clip's energy lies: the share in a frequency band and the spectral centroid,
// measured on the samples as the card plays them (at its real rate). The clips' tests
// and the figures in docs/sounds.md use these.
#pragma once

#include "sounds/synth.h"

namespace assets {

// The power spectrum of the whole signal (zero-padded to a power of two): bin k holds
// the energy at k * rate_hz / (2 * (bins - 1)) Hz, from 0 up to half the rate.
std::vector<double> PowerSpectrum(const Signal& signal);

// The share (0..1) of the signal's energy between low_hz and high_hz; the mean (0 Hz)
// is left out of the whole.
double BandShare(const Signal& signal, double rate_hz, double low_hz, double high_hz);
// The energy-weighted mean frequency, in Hz.
double Centroid(const Signal& signal, double rate_hz);

}  // namespace assets
