// A BLASTER value of any bytes: the machine places (or leaves out) its card by it,
// the game's driver reads it, sets the volume and the speaker and plays a clip.
// Whatever the value, this ends (a card that never answers is given up on).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "headless_machine.h"
#include "platform/machine.h"
#include "sound/clip_player.h"
#include "sound/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The environment holds no NUL: the value ends at the first one.
  std::string value(reinterpret_cast<const char*>(data), size);
  value.resize(value.find('\0') == std::string::npos ? value.size() : value.find('\0'));
  uint8_t clip[46] = {'R', 'I', 'F', 'F'};
  clip[44] = 0x80;
  clip[45] = 0x90;
  fuzz::WriteFile("dane/fuzz.wav", clip, sizeof clip);
  ::setenv("BLASTER", value.c_str(), 1);
  fuzz::HeadlessMachine run;
  platform::Machine& m = *run.machine;
  game::SoundDriver driver;
  game::ClipPlayer clips;
  game::AllocateClipBuffer(m, clips);
  game::ParseBlasterSetting(m, driver);
  game::SetMasterVolume(m, driver, 11, 11);
  game::SetSpeaker(m, driver, 1);
  game::PlayClip(m, driver, clips, "dane/fuzz.wav", 8000);
  for (int i = 0; i < 4; ++i) m.Timer();
  return 0;
}
