#include "platform/dos/memory.h"

#include <algorithm>
#include <new>
#include <string>

#include "platform/stop.h"

namespace dos {
namespace {

// Below this lie the interrupt table, DOS and the program itself; above the end of
// conventional memory lie video memory and the BIOS.
constexpr uint32_t kFirstFree = 0x10000;
constexpr uint32_t kConventionalEnd = 0xA0000;
constexpr uint32_t kDmaPage = 0x10000;

}  // namespace

Memory::Memory()
    : bytes_(static_cast<uint8_t*>(std::calloc(kMemoryBytes, 1))), next_free_(kFirstFree) {
  if (!bytes_) throw std::bad_alloc();
}

uint32_t Memory::Allocate(uint32_t size_bytes, bool dma) {
  uint32_t addr = (next_free_ + 15u) & ~15u;
  if (dma && size_bytes > 0 && (addr / kDmaPage) != ((addr + size_bytes - 1) / kDmaPage)) {
    addr = (addr / kDmaPage + 1) * kDmaPage;  // the 8237 cannot carry past a 64 KB page
  }
  const bool fits_page = !dma || size_bytes <= kDmaPage;
  if (!fits_page || addr > kConventionalEnd || size_bytes > kConventionalEnd - addr) {
    throw platform::FatalError("conventional memory",
                               "cannot allocate " + std::to_string(size_bytes) + " bytes",
                               "not enough memory");
  }
  next_free_ = addr + size_bytes;
  return addr;
}

std::span<uint8_t> Memory::Span(uint32_t addr, uint32_t size) {
  if (addr >= kMemoryBytes) return {};
  return {bytes_.get() + addr, std::min<size_t>(size, kMemoryBytes - addr)};
}

std::span<const uint8_t> Memory::Span(uint32_t addr, uint32_t size) const {
  if (addr >= kMemoryBytes) return {};
  return {bytes_.get() + addr, std::min<size_t>(size, kMemoryBytes - addr)};
}

}  // namespace dos
