// A voice's pitch and timing changed while its vowels stay: pitch tracking, one mark per
// glottal pulse, and pitch-synchronous overlap-add (TD-PSOLA) of two-period grains.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "sounds/synth.h"

namespace assets {

// One analysis frame every 5 ms: its centre, its pitch (0 where it is not voiced) and
// its RMS level.
struct PitchFrame {
  double at_s;
  double f0_hz;
  double rms;
};
// Normalised autocorrelation over 30 ms windows; the shortest period that correlates
// nearly as well as the best one is taken, so that no frame drops an octave. A frame is
// voiced when it correlates well and is not much quieter than the loudest one.
std::vector<PitchFrame> TrackPitch(const Signal& signal, double rate_hz, double min_hz = 70,
                                   double max_hz = 600);

// A pitch mark: in voiced stretches, the peak of one glottal period and that period's
// length; elsewhere, evenly spaced marks 5 ms apart.
struct PitchMark {
  size_t at;
  size_t period;
  bool voiced;
};
std::vector<PitchMark> FindPitchMarks(const Signal& signal, double rate_hz,
                                      const std::vector<PitchFrame>& frames);

// The signal `seconds` long again: output time t plays the input around source_s(t), at
// pitch_hz(t) where the input is voiced (its own timing elsewhere). Each grain is two
// input periods under a Hann window, read `formant_scale` times faster (above 1: the
// vowels' resonances rise, as with more vocal effort). `jitter` varies each period by up
// to that fraction, drawn from `rng`.
struct PsolaShape {
  double seconds;
  std::function<double(double)> source_s;
  std::function<double(double)> pitch_hz;
  double formant_scale = 1;
  double jitter = 0;
};
Signal Psola(const Signal& signal, double rate_hz, const std::vector<PitchMark>& marks,
             const PsolaShape& shape, Rng& rng);

}  // namespace assets
