#include "platform/host/web_page.h"

#include <emscripten.h>

// The JavaScript inside the EM_JS blocks is kept as it is written.
// clang-format off

// Module.page is set up by browser/page.js before the program starts. Without a page (a
// run under Node) pictures, sound and the box go nowhere.

// The timer keeps the wait to its length; Wake ends it on the next microtask, after
// the input handler that called it has returned to the browser.
EM_JS(void, piekarnia_page_wait, (double ms), {
  if (typeof Asyncify === 'undefined') return;  // built without it (bench/web): no waiting
  return Asyncify.handleSleep(function(wakeUp) {
    var done = false;
    var timer = 0;
    var channel = null;
    function resume() {
      if (done) return;
      done = true;
      if (timer) clearTimeout(timer);
      if (channel) channel.port1.close();
      Module.piekarniaWake = null;
      wakeUp();
    }
    Module.piekarniaWake = function() { Promise.resolve().then(resume); };
    if (ms > 0) {
      timer = setTimeout(resume, ms);
    } else if (typeof MessageChannel !== 'undefined') {
      // A posted message is not held back as nested zero timeouts are (4 ms each).
      channel = new MessageChannel();
      channel.port1.onmessage = resume;
      channel.port2.postMessage(0);
    } else {
      timer = setTimeout(resume, 0);
    }
  });
});

EM_JS(void, piekarnia_page_wake, (), {
  if (Module.piekarniaWake) Module.piekarniaWake();
});

EM_JS(void, piekarnia_page_present,
      (const uint8_t* rgba, int width, int height, int first_row, int rows), {
  if (Module.page) {
    Module.page.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, first_row,
                        rows);
  }
});

EM_JS(int, piekarnia_page_audio_rate, (), {
  return Module.page ? Module.page.audioRate() : 0;
});

EM_JS(double, piekarnia_page_audio_place, (), {
  return Module.page ? Module.page.audioPlace() : 0;
});

EM_JS(void, piekarnia_page_push_audio, (const int16_t* samples, int count, double position,
                                        int lead), {
  if (Module.page) {
    Module.page.pushAudio(HEAP16.subarray(samples >> 1, (samples >> 1) + count), position, lead);
  }
});

EM_JS(void, piekarnia_page_fatal, (const char* message), {
  if (Module.page) Module.page.fatal(UTF8ToString(message));
});

// clang-format on

namespace host::page {

void Wait(double ms) { piekarnia_page_wait(ms); }
void Wake() { piekarnia_page_wake(); }
void Present(const uint8_t* rgba, int width, int height, int first_row, int rows) {
  piekarnia_page_present(rgba, width, height, first_row, rows);
}
int AudioRateHz() { return piekarnia_page_audio_rate(); }
uint64_t AudioPlace() { return static_cast<uint64_t>(piekarnia_page_audio_place()); }
void PushAudio(const int16_t* samples, int count, uint64_t position, int lead) {
  piekarnia_page_push_audio(samples, count, static_cast<double>(position), lead);
}
void ShowFatal(const char* message) { piekarnia_page_fatal(message); }

}  // namespace host::page
