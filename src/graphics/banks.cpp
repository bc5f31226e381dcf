#include "graphics/banks.h"

#include "graphics/image_file.h"
#include "platform/dos/memory.h"
#include "platform/machine.h"

namespace game {

void AllocateBanks(platform::Machine& m, ImageBanks& banks) {
  banks.SmallImageBank = m.memory().Allocate(kSmallBankBytes);
  banks.MediumImageBank = m.memory().Allocate(kMediumBankBytes);
  banks.LargeImageBank = m.memory().Allocate(kLargeBankBytes);
}

void LoadImageFile(platform::Machine& m, const ImageBanks& banks, std::string_view name, Bank bank,
                   uint32_t offset) {
  LoadImageInto(m.files(), m.memory(), m.trace(), banks, name, bank, offset);
}

}  // namespace game
