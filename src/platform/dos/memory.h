// The 1 MB real-mode address space: the sound buffer and the image banks live here,
// so segment:offset addresses and the DMA controller's 20-bit addresses mean what
// they meant on the PC.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

namespace dos {

inline constexpr uint32_t kMemoryBytes = 0x100000;

inline uint16_t SegmentOf(uint32_t linear) { return static_cast<uint16_t>(linear >> 4); }
inline uint16_t OffsetOf(uint32_t linear) { return static_cast<uint16_t>(linear & 0xF); }
inline uint32_t Linear(uint32_t segment, uint32_t offset) { return (segment * 16u + offset) & 0xFFFFFu; }

class Memory {
 public:
  Memory();
  // Reserves a block of conventional memory, paragraph aligned, above the low area
  // a DOS program would not own. With dma set the block never crosses a 64 KB
  // physical page. Throws platform::FatalError when conventional memory is full.
  uint32_t Allocate(uint32_t size_bytes, bool dma = false);

  uint8_t* data() { return bytes_.get(); }
  const uint8_t* data() const { return bytes_.get(); }
  // The bytes [addr, addr + size) clamped to the end of memory.
  std::span<uint8_t> Span(uint32_t addr, uint32_t size);
  std::span<const uint8_t> Span(uint32_t addr, uint32_t size) const;

 private:
  struct Free {
    void operator()(uint8_t* p) const { std::free(p); }
  };
  // Zeroed by calloc: fresh pages from the system, touched only where the program
  // writes, instead of a megabyte cleared by hand at every start.
  std::unique_ptr<uint8_t[], Free> bytes_;
  uint32_t next_free_;
};

}  // namespace dos
