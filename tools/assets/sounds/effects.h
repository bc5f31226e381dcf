// The sound effects, each as a float signal at the rate it is made for (before the
// common finishing of synth.h: low-pass, midline, loudness, fades, 8 bits).
#pragma once

#include "sounds/synth.h"

namespace assets {

Signal Wind(double rate_hz, double seconds, double low_hz, double high_hz, uint64_t seed);
// pitch 1: a table knock; ring 1: its usual length, less for a duller body
Signal WoodKnock(double rate_hz, double pitch, double ring);
Signal HollowKnock(double rate_hz, uint64_t seed);  // a low boom with a dry wooden tick
Signal Splat(double rate_hz, uint64_t seed);
Signal Swish(double rate_hz, double seconds, uint64_t seed);
Signal ShooSwish(double rate_hz, uint64_t seed);  // "kszyk" without a voice
Signal DoorBell(double rate_hz);
// heel_hz: the thump's pitch; click_hz: the heel's click; thump: the thump's level
Signal Footstep(double rate_hz, double heel_hz, double click_hz, double thump, uint64_t seed);
Signal OvenBell(double rate_hz);
Signal Squeak(double rate_hz);
Signal BirdCry(double rate_hz, uint64_t seed);
Signal SadTwoNote(double rate_hz);
Signal OhCry(double rate_hz);   // a long falling "oooo!"
Signal LuCall(double rate_hz);  // a sung "lu"

}  // namespace assets
