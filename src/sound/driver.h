// The small Sound Blaster driver: finds the card from BLASTER, sets the master
// volume, switches the speaker, and plays one buffer by single-cycle DMA.
#pragma once

#include <cstdint>

namespace platform {
class Machine;
}

namespace game {

struct SoundDriver {
  int16_t BlasterBasePort = 0;
  int16_t BlasterDmaChannel = 0;
  int16_t DmaCountPort = 0;
  bool channel_message_shown = false;  // the channel message goes to stderr once per run
};

void ParseBlasterSetting(platform::Machine& m, SoundDriver& d);
void DspWrite(platform::Machine& m, SoundDriver& d, uint8_t value);
void SetSpeaker(platform::Machine& m, SoundDriver& d, int on);
void SetMasterVolume(platform::Machine& m, SoundDriver& d, int right, int left);
// Plays length bytes at segment:offset; lowers the caller's length by one.
void DmaPlay(platform::Machine& m, SoundDriver& d, int32_t& segment, int32_t& offset,
             int32_t& length, int32_t& rate);

}  // namespace game
