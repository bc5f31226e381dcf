// A spoken word made a shout: the stressed vowel held longer, the pitch driven up to a
// high peak with a short fall at the end, the vowels brighter and strained, and breath
// through the voice and after it.
#pragma once

#include <cstdint>

#include "sounds/synth.h"

namespace assets {

// `word` at rate_hz, as a speech synthesizer says it (the first voiced stretch is the
// stressed syllable, the last one the final vowel); the shout comes back at the same
// rate. A word without a voiced stretch comes back unchanged.
Signal Shout(const Signal& word, double rate_hz, uint64_t seed);

}  // namespace assets
