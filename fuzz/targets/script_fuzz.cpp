// An input script of any bytes: parsed into events in tick order, or one usage error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/script.h"
#include "platform/stop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const platform::Script script = platform::ParseScript(text, "fuzz.txt");
    for (size_t i = 1; i < script.events.size(); ++i)
      if (script.events[i].tick < script.events[i - 1].tick) std::abort();
  } catch (const platform::UsageError&) {
  }
  return 0;
}
