// The first 8237 DMA controller (channels 0-3) with its page registers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/hw/port_bus.h"

namespace dos {
class Memory;
}

namespace hw {

// One channel's registers: plain data, so that a copy can be played on (ahead of
// time) without touching the controller.
struct DmaChannel {
  uint16_t base_address = 0, address = 0;
  uint16_t base_count = 0, count = 0;
  uint8_t page = 0;
  uint8_t mode = 0;
  bool masked = true;
  bool terminal = false;
};

// Moves up to n bytes of the channel's transfer from memory and advances its
// registers: a single-cycle transfer stops at terminal count, a masked channel
// gives nothing. Returns the bytes moved; `reached_terminal` is set when the count
// ran out on the way.
size_t TransferChannel(DmaChannel& c, const dos::Memory& memory, uint8_t* out, size_t n,
                       bool& reached_terminal);

class Dma8237 : public PortDevice {
 public:
  explicit Dma8237(dos::Memory& memory);
  // Claims ports 00h-0Fh and the page registers 81h, 82h, 83h, 87h.
  void Attach(PortBus& bus);

  uint8_t In(uint16_t port) override;
  void Out(uint16_t port, uint8_t value) override;

  // A device pulls up to n bytes from the channel: single-cycle transfers stop at
  // terminal count; a masked channel gives nothing. Returns the bytes moved.
  size_t Transfer(int channel, uint8_t* out, size_t n);
  bool Masked(int channel) const;
  bool TerminalCount(int channel) const;
  // A channel's registers as they stand (channel 0-3).
  const DmaChannel& channel(int channel) const { return ch_[channel & 3]; }
  const dos::Memory& memory() const { return memory_; }

 private:
  dos::Memory& memory_;
  DmaChannel ch_[4];
  bool flip_flop_ = false;
  uint8_t status_tc_ = 0;  // terminal-count bits of the status register, cleared on read
};

}  // namespace hw
