#include "sounds/tunes.h"

#include <sstream>
#include <string>

namespace assets {

namespace {

// Triads by chord name ("F", "Bb", "Am"): a bass root, its fifth below, and the chord.
struct Chord {
  int bass_root;  // MIDI
  int fifth;      // MIDI, below the root
  int tones[3];   // MIDI, close position around middle C
};

Chord MakeChord(const std::string& name) {
  const bool minor = name.size() > 1 && name.back() == 'm';
  const int pc = ParsePitch((minor ? name.substr(0, name.size() - 1) : name) + "2") % 12;
  const int root = 40 + (pc + 8) % 12;  // E2..D#3
  const int low = 55 + (pc + 5) % 12;   // the chord's root at G3..F#4
  return {root, root - 5, {low, low + (minor ? 3 : 4), low + 7}};
}

// The accompaniment: `chords` holds one chord name per `chord_steps` steps; for every
// chord, `pattern` says what plays on each step ('B' bass root, 'F' bass fifth, 'c'
// chord stab, 'k' kick, 'h' hat, 's' snare, '.' nothing; several letters per step are
// separated by '/').
void AddAccompaniment(const std::string& chords, int chord_steps, const std::string& pattern,
                      double step_s, std::vector<Note>& out) {
  std::istringstream names(chords);
  std::istringstream steps_text(pattern);
  std::vector<std::string> steps;
  for (std::string s; steps_text >> s;) steps.push_back(s);
  std::string name;
  int at = 0;
  while (names >> name) {
    const Chord chord = MakeChord(name);
    for (int s = 0; s < chord_steps; ++s) {
      const std::string& what = steps[static_cast<size_t>(s) % steps.size()];
      const double t = (at + s) * step_s;
      for (char c : what) {
        switch (c) {
          case 'B':
            out.push_back({t, 2 * step_s, chord.bass_root, 0.55, Instrument::Bass});
            break;
          case 'F':
            out.push_back({t, 2 * step_s, chord.fifth, 0.45, Instrument::Bass});
            break;
          case 'c':
            for (int tone : chord.tones) out.push_back({t, step_s, tone, 0.12, Instrument::Chord});
            break;
          case 'k':
            out.push_back({t, step_s, 0, 0.5, Instrument::Kick});
            break;
          case 'h':
            out.push_back({t, step_s, 0, 0.09, Instrument::Hat});
            break;
          case 's':
            out.push_back({t, step_s, 0, 0.16, Instrument::Snare});
            break;
          default:
            break;
        }
      }
    }
    at += chord_steps;
  }
}

// A looping tune: a lead line over an accompaniment, `steps` steps per interval.
struct Score {
  int steps;
  const char* lead;
  const char* chords;
  int chord_steps;
  const char* pattern;
};

std::vector<Note> ScoreNotes(const Score& score, double interval_s) {
  const double step = interval_s / score.steps;
  std::vector<Note> notes;
  AddLine(score.lead, Instrument::Lead, 0.5, 0, step, notes);
  AddAccompaniment(score.chords, score.chord_steps, score.pattern, step, notes);
  return notes;
}

}  // namespace

std::vector<Note> MenuTune(double interval_s) {
  // Two bars of 6/8 per half, in eighths.
  return ScoreNotes({12,
                     "E5:2 G5:1 C6:2 G5:1 | A5:2 G5:1 F5:1 E5:1 D5:1 |"
                     " E5:2 G5:1 C6:2 B5:1 | A5:1 G5:1 F5:1 D5:1 C5:2",
                     "C C G G C C F C", 3, "B/k c c/h"},
                    interval_s);
}

std::vector<Note> BakeryTune(double interval_s) {
  // Two bars of 2/4 per half, in sixteenths.
  return ScoreNotes({16,
                     "A4:1 C5:1 F5:2 C5:2 A4:2 | G4:1 A4:1 Bb4:1 C5:1 D5:2 C5:2 |"
                     " A4:1 C5:1 F5:2 D5:2 Bb4:2 | G4:2 E5:2 F5:4",
                     "F F C C F Bb C F", 4, "B/k . c/h . F/k . c/s ."},
                    interval_s);
}

std::vector<Note> BackRoomTune(double interval_s) {
  // Two bars of 3/4 per half, in sixteenths.
  return ScoreNotes({24,
                     "B4:3 C5:1 D5:4 G5:4 | F#5:3 E5:1 D5:4 A4:4 |"
                     " C5:3 B4:1 A4:4 E5:4 | D5:3 C5:1 B4:2 A4:2 G4:4",
                     "G G G D D D C C C D G G", 4, "B/k . c/h . "},
                    interval_s);
}

std::vector<Note> ClosingJingle() {
  const double step = 0.12;
  std::vector<Note> notes;
  AddLine("G4:1 C5:1 E5:1 G5:2 E5:1 F5:1 D5:1 B4:1 C5:8", Instrument::Lead, 0.5, 0, step, notes);
  AddLine("E4:3 G4:3 A4:2 F4:2 E4:8", Instrument::Chord, 0.25, 0, step, notes);
  AddLine("C3:3 C3:3 F2:2 G2:2 C3:8", Instrument::Bass, 0.55, 0, step, notes);
  notes.push_back({0, step, 0, 0.45, Instrument::Kick});
  notes.push_back({10 * step, step, 0, 0.5, Instrument::Kick});
  notes.push_back({10 * step, step, 0, 0.2, Instrument::Snare});
  return notes;
}

std::vector<Note> KeyFanfare() {
  const double step = 0.14;
  std::vector<Note> notes;
  AddLine("G4:1 G4:1 G4:1 C5:4 G4:1 C5:1 E5:2 C5:1 E5:1 G5:10", Instrument::Brass, 0.45, 0, step,
          notes);
  AddLine("r:3 E4:4 r:2 G4:2 r:2 C5:10", Instrument::Brass, 0.3, 0, step, notes);
  AddLine("r:3 C3:4 r:2 C3:2 r:2 C3:10", Instrument::Bass, 0.5, 0, step, notes);
  for (int at : {3, 9, 13}) notes.push_back({at * step, step, 0, 0.55, Instrument::Kick});
  return notes;
}

}  // namespace assets
