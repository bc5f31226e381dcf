// What the web host asks of its page (browser/page.js): waiting without blocking the
// browser, showing a picture, handing on sound, the fatal-error box. Emscripten
// only; each call is a few lines of JavaScript in web_page.cpp.
#pragma once

#include <cstdint>

namespace host::page {

// Gives the browser the thread for up to `ms` milliseconds (0: one turn of its event
// loop) and comes back then, or earlier when Wake() is called. The C++ stack is
// kept across the wait (-sASYNCIFY).
void Wait(double ms);
// Ends a Wait early (from an input event); does nothing outside a wait.
void Wake();

// Shows width x height RGBA pixels (4 bytes a pixel, rows without padding), of which
// rows [first_row, first_row + rows) changed since the last call.
void Present(const uint8_t* rgba, int width, int height, int first_row, int rows);

// The sample rate of the page's sound output, 0 when it has none (no AudioContext,
// or the page was opened for a replay).
int AudioRateHz();
// Where the page's sound output is playing now, as a position of the samples handed
// to it (0 until it plays).
uint64_t AudioPlace();
// Hands mono samples at AudioRateHz() to the page's sound output, samples[0] for
// `position`; `lead`: how far past its place the host hands over (for the tests).
void PushAudio(const int16_t* samples, int count, uint64_t position, int lead);

// Shows a fatal error on the page.
void ShowFatal(const char* message);

}  // namespace host::page
