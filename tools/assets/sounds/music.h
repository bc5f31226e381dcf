// Notes and instruments for the music and the jingles, and the looping music pairs: one
// tune cut in two halves that the game starts in turn every few timer ticks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sounds/synth.h"

namespace assets {

enum class Instrument { Lead, Brass, Bass, Chord, Kick, Snare, Hat };

struct Note {
  double start_s;
  double length_s;  // the time the note is held; it releases within it
  int midi;         // 69 = A 440 Hz; unused by the drums
  double level;
  Instrument instrument;
};

double MidiHz(int midi);
// "C5", "F#4", "Bb3" as MIDI numbers; "r" (a rest) as -1.
int ParsePitch(const std::string& name);
// A line such as "E5:2 G5:1 r:1 C6:2": notes and rests with lengths in steps, appended
// to `out` from `first_step` on. Returns the step after the last one.
int AddLine(const std::string& line, Instrument instrument, double level, int first_step,
            double step_s, std::vector<Note>& out);

// One note on its own, with its tail, band-limited for the rate.
Signal RenderNote(const Note& note, double rate_hz, uint64_t seed);
// All notes mixed from time 0 (a jingle), `tail_s` longer than the last note's end.
Signal MixNotes(const std::vector<Note>& notes, double rate_hz, uint64_t seed, double tail_s);

// Samples in one half of a pair started every `interval_ticks` at the card's real rate
// for `rate_hz`: the half's duration plus the one sample the driver leaves out.
size_t MusicHalfSamples(int interval_ticks, int rate_hz);

// The two halves of a tune that lasts two intervals. Notes are placed at their time
// within the loop (0 .. 2 intervals); tails past the loop's end wrap to its start, so
// the second half flows into the first again.
struct MusicPair {
  std::vector<uint8_t> first, second;
};
MusicPair MakeMusicPair(const std::vector<Note>& notes, int interval_ticks, int rate_hz,
                        uint64_t seed);

}  // namespace assets
