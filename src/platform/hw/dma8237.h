// The first 8237 DMA controller (channels 0-3) with its page registers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/hw/port_bus.h"

namespace dos {
class Memory;
}

namespace hw {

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

 private:
  struct Channel {
    uint16_t base_address = 0, address = 0;
    uint16_t base_count = 0, count = 0;
    uint8_t page = 0;
    uint8_t mode = 0;
    bool masked = true;
    bool terminal = false;
  };
  dos::Memory& memory_;
  Channel ch_[4];
  bool flip_flop_ = false;
  uint8_t status_tc_ = 0;  // terminal-count bits of the status register, cleared on read
};

}  // namespace hw
