// The Sound Blaster at its base port: DSP write port with busy bit, the commands the
// game uses, the mixer's master volume; playback reads its DMA channel progressively
// at the programmed rate and hands the samples to the host's audio output.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/host/audio_out.h"
#include "platform/hw/card_playback.h"
#include "platform/hw/port_bus.h"

namespace platform {
class Trace;
}

namespace hw {

class Dma8237;

class SoundBlaster : public PortDevice {
 public:
  SoundBlaster(uint16_t base_port, int dma_channel, Dma8237& dma, host::AudioOut& out,
               platform::Trace& trace);
  ~SoundBlaster() override;
  SoundBlaster(const SoundBlaster&) = delete;
  SoundBlaster& operator=(const SoundBlaster&) = delete;
  // Claims base+04h, base+05h, base+0Ch (and the rest of its 16 ports). A base port
  // below 10h is no card: its ports would lie on the DMA controller's, so none are
  // claimed.
  void Attach(PortBus& bus);

  uint8_t In(uint16_t port) override;
  void Out(uint16_t port, uint8_t value) override;

  // Plays what is due up to this time (seconds on the host's clock): pulls bytes
  // through the DMA channel at the programmed rate and writes them, with the master
  // volume, to the audio output (silence while nothing plays).
  void Advance(double now_seconds);
  // The same into another output (the machine's player ahead checks it there).
  void Advance(double now_seconds, host::AudioOut& out);

  // Counts that grow with every write that changes what the card plays (time
  // constant, block start, speaker, master volume, reset), and with every block
  // started (14h).
  uint64_t changes() const;
  uint64_t starts() const;
  // A copy of the card's playback as it stands, to play ahead of time. A channel
  // outside 0-3 plays nothing, as it does on the card.
  CardLookahead Lookahead() const;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace hw
