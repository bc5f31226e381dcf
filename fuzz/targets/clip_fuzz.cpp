// A WAV clip of any bytes, loaded into the clip buffer and played by DMA for a few
// seconds of virtual time, at a low and a high rate.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "headless_machine.h"
#include "platform/machine.h"
#include "sound/clip_player.h"
#include "sound/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteFile("dane/fuzz.wav", data, size);
  fuzz::HeadlessMachine run;
  platform::Machine& m = *run.machine;
  game::SoundDriver driver;
  game::ClipPlayer clips;
  game::AllocateClipBuffer(m, clips);
  game::ParseBlasterSetting(m, driver);
  for (int32_t rate : {5410, 22050}) {
    game::PlayClip(m, driver, clips, "dane/fuzz.wav", rate);
    if (clips.ClipLength < 0 || clips.ClipLength > game::kSoundClipBufferBytes) std::abort();
    for (int i = 0; i < 40; ++i) m.Timer();
  }
  return 0;
}
