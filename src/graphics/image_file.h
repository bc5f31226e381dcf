// The memory-image loader on the DOS services themselves, so it can be used (and
// tested) without a whole machine. LoadImageFile passes the machine's.
#pragma once

#include <cstdint>
#include <string_view>

#include "graphics/banks.h"

namespace dos {
class Files;
class Memory;
}  // namespace dos
namespace platform {
class Trace;
}

namespace game {

inline constexpr size_t kImageFileHeaderBytes = 7;
inline constexpr uint8_t kImageFileMarker = 0xFD;

uint32_t BankAddress(const ImageBanks& banks, Bank bank);
uint32_t BankSize(Bank bank);
const char* BankName(Bank bank);

void LoadImageInto(dos::Files& files, dos::Memory& memory, platform::Trace& trace,
                   const ImageBanks& banks, std::string_view name, Bank bank, uint32_t offset);

}  // namespace game
