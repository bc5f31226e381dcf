// The three image banks in conventional memory and the memory-image file loader.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/kit/kit.h"

namespace platform {
class Machine;
}

namespace game {

enum class Bank { Small, Medium, Large };

inline constexpr uint32_t kSmallBankBytes = 1861 * 2;
inline constexpr uint32_t kMediumBankBytes = 16001 * 2;
inline constexpr uint32_t kLargeBankBytes = 30001 * 2;

struct ImageBanks {
  uint32_t SmallImageBank = 0;  // linear addresses
  uint32_t MediumImageBank = 0;
  uint32_t LargeImageBank = 0;
};

void AllocateBanks(platform::Machine& m, ImageBanks& banks);
// The image block at a byte offset of a bank, readable up to the bank's end.
kit::ImageRef Frame(const ImageBanks& banks, Bank bank, uint32_t offset);
// The same, with the room ending at byte `end` of the bank (scratch areas).
kit::ImageRef Area(const ImageBanks& banks, Bank bank, uint32_t offset, uint32_t end);
// Reads a memory-image file into the bank at the byte offset. A missing file, a bad
// marker or data that would run past the bank is a fatal error naming the file.
void LoadImageFile(platform::Machine& m, const ImageBanks& banks, std::string_view name,
                   Bank bank, uint32_t offset);

}  // namespace game
