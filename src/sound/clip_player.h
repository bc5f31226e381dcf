// WAV clips read into the one SoundClipBuffer and started by DMA at the caller's rate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sound/driver.h"

namespace platform {
class Machine;
}

namespace game {

inline constexpr int32_t kSoundClipBufferBytes = 32767;

struct ClipPlayer {
  uint32_t SoundClipBuffer = 0;  // linear address in conventional memory
  int32_t ClipRate = 0;
  int32_t ClipLength = 0;
  std::string loaded;            // name of the clip last loaded (for the trace)
};

void AllocateClipBuffer(platform::Machine& m, ClipPlayer& p);
void LoadClip(platform::Machine& m, ClipPlayer& p, std::string_view name);
void StartClip(platform::Machine& m, SoundDriver& d, ClipPlayer& p, int32_t rate);
void PlayClip(platform::Machine& m, SoundDriver& d, ClipPlayer& p, std::string_view name,
              int32_t rate);
// Closes the clip file channel.
void CloseClipChannel(platform::Machine& m, ClipPlayer& p);

}  // namespace game
