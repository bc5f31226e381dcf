// A "dane.dan" of any bytes: ReadSettings gives four numbers or one fatal error
// naming the file; settings it read are written back and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/settings.h"
#include "headless_machine.h"
#include "platform/stop.h"

namespace {

bool Same(float a, float b) { return a == b; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteFile("dane.dan", data, size);
  fuzz::HeadlessMachine run(/*sound=*/false);
  game::Settings first;
  try {
    first = game::ReadSettings(*run.machine);
  } catch (const platform::FatalError& e) {
    if (std::string(e.what()).rfind("dane.dan", 0) != 0) std::abort();
    return 0;
  }
  game::WriteSettings(*run.machine, first);
  const game::Settings again = game::ReadSettings(*run.machine);
  if (!Same(first.MusicSetting, again.MusicSetting) ||
      !Same(first.VolumeLevel, again.VolumeLevel) || !Same(first.SoundOff, again.SoundOff) ||
      !Same(first.VolumeBar, again.VolumeBar))
    std::abort();
  return 0;
}
