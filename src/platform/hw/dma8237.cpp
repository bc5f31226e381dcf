#include "platform/hw/dma8237.h"

#include <algorithm>
#include <cstring>

#include "platform/dos/memory.h"

namespace hw {

namespace {

// Page register port of each channel (the PC's odd order).
constexpr uint16_t kPagePort[4] = {0x87, 0x83, 0x81, 0x82};

constexpr uint8_t kModeDecrement = 0x20;
constexpr uint8_t kModeAutoInit = 0x10;

int PageChannel(uint16_t port) {
  for (int c = 0; c < 4; ++c) {
    if (kPagePort[c] == port) return c;
  }
  return -1;
}

}  // namespace

Dma8237::Dma8237(dos::Memory& memory) : memory_(memory) {}

void Dma8237::Attach(PortBus& bus) {
  bus.Register(0x00, 0x0F, this);
  bus.Register(0x81, 0x83, this);
  bus.Register(0x87, 0x87, this);
}

uint8_t Dma8237::In(uint16_t port) {
  if (port <= 0x07) {
    const DmaChannel& c = ch_[port >> 1];
    const uint16_t v = (port & 1) ? c.count : c.address;
    const uint8_t byte = flip_flop_ ? static_cast<uint8_t>(v >> 8) : static_cast<uint8_t>(v);
    flip_flop_ = !flip_flop_;
    return byte;
  }
  if (port == 0x08) {  // status: terminal counts since the last read
    const uint8_t v = status_tc_;
    status_tc_ = 0;
    return v;
  }
  if (port == 0x0D) return 0;  // temporary register (memory-to-memory only)
  if (const int c = PageChannel(port); c >= 0) return ch_[c].page;
  return 0xFF;
}

void Dma8237::Out(uint16_t port, uint8_t value) {
  if (port <= 0x07) {
    DmaChannel& c = ch_[port >> 1];
    uint16_t& base = (port & 1) ? c.base_count : c.base_address;
    uint16_t& current = (port & 1) ? c.count : c.address;
    base = flip_flop_ ? static_cast<uint16_t>((base & 0x00FF) | (value << 8))
                      : static_cast<uint16_t>((base & 0xFF00) | value);
    current = base;
    if (port & 1) c.terminal = false;
    flip_flop_ = !flip_flop_;
    return;
  }
  switch (port) {
    case 0x08:  // command register: the PC's defaults are all we need
    case 0x09:  // software request: memory-to-memory is not used
      return;
    case 0x0A:
      ch_[value & 3].masked = (value & 4) != 0;
      return;
    case 0x0B:
      ch_[value & 3].mode = value;
      return;
    case 0x0C:
      flip_flop_ = false;
      return;
    case 0x0D:  // master clear
      for (DmaChannel& c : ch_) c.masked = true;
      flip_flop_ = false;
      status_tc_ = 0;
      return;
    case 0x0E:  // clear all mask bits
      for (DmaChannel& c : ch_) c.masked = false;
      return;
    case 0x0F:  // write all mask bits
      for (int i = 0; i < 4; ++i) ch_[i].masked = (value >> i) & 1;
      return;
    default:
      if (const int c = PageChannel(port); c >= 0) ch_[c].page = value;
      return;
  }
}

size_t TransferChannel(DmaChannel& c, const dos::Memory& memory, uint8_t* out, size_t n,
                       bool& reached_terminal) {
  reached_terminal = false;
  size_t moved = 0;
  while (moved < n && !c.masked) {
    // Bytes left before terminal count: the count register holds that number less one.
    const size_t left = static_cast<size_t>(c.count) + 1;
    size_t want = std::min(n - moved, left);
    // The address counter has 16 bits: it wraps inside the page the page register
    // selects. Memory is the 1 MB real-mode space, so the page is taken modulo 16.
    const uint32_t page_base = (static_cast<uint32_t>(c.page) << 16) & (dos::kMemoryBytes - 1);
    if (c.mode & kModeDecrement) {
      for (size_t i = 0; i < want; ++i) {
        const auto bytes = memory.Span(page_base + c.address, 1);
        out[moved + i] = bytes.empty() ? 0xFF : bytes[0];
        --c.address;
      }
    } else {
      size_t done = 0;
      while (done < want) {
        const size_t run = std::min<size_t>(want - done, 0x10000u - c.address);
        const auto bytes = memory.Span(page_base + c.address, static_cast<uint32_t>(run));
        std::memcpy(out + moved + done, bytes.data(), bytes.size());
        std::memset(out + moved + done + bytes.size(), 0xFF, run - bytes.size());
        c.address = static_cast<uint16_t>(c.address + run);
        done += run;
      }
    }
    moved += want;
    c.count = static_cast<uint16_t>(c.count - want);
    if (want == left) {
      // Terminal count: an auto-initialising channel starts over, any other one
      // masks itself, so a single-cycle transfer stops after count + 1 bytes.
      c.terminal = true;
      reached_terminal = true;
      if (c.mode & kModeAutoInit) {
        c.address = c.base_address;
        c.count = c.base_count;
      } else {
        c.masked = true;
      }
    }
  }
  return moved;
}

size_t Dma8237::Transfer(int channel, uint8_t* out, size_t n) {
  if (channel < 0 || channel > 3) return 0;
  bool reached_terminal = false;
  const size_t moved = TransferChannel(ch_[channel], memory_, out, n, reached_terminal);
  if (reached_terminal) status_tc_ |= static_cast<uint8_t>(1u << channel);
  return moved;
}

bool Dma8237::Masked(int channel) const {
  return channel < 0 || channel > 3 || ch_[channel].masked;
}

bool Dma8237::TerminalCount(int channel) const {
  return channel >= 0 && channel <= 3 && ch_[channel].terminal;
}

}  // namespace hw
