// A memory-image file of any bytes, loaded into each bank at its start and near its
// end: either it fits the bank or the load is one fatal error naming the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "graphics/banks.h"
#include "graphics/image_file.h"
#include "platform/dos/files.h"
#include "platform/dos/memory.h"
#include "platform/stop.h"
#include "platform/trace.h"
#include "scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteFile("dane/fuzz.ani", data, size);
  // The memory and its banks for the whole process, as in the game.
  struct Rig {
    Rig() {
      banks.SmallImageBank = memory.Allocate(game::kSmallBankBytes);
      banks.MediumImageBank = memory.Allocate(game::kMediumBankBytes);
      banks.LargeImageBank = memory.Allocate(game::kLargeBankBytes);
    }
    dos::Memory memory;
    dos::Files files{fuzz::ScratchDir()};
    platform::Trace trace;
    game::ImageBanks banks;
  };
  static Rig rig;
  dos::Files& files = rig.files;
  dos::Memory& memory = rig.memory;
  platform::Trace& trace = rig.trace;
  const game::ImageBanks& banks = rig.banks;
  for (game::Bank bank : {game::Bank::Small, game::Bank::Medium, game::Bank::Large}) {
    const uint32_t bank_size = game::BankSize(bank);
    for (uint32_t offset : {0u, bank_size - 100, bank_size, bank_size + 1}) {
      try {
        game::LoadImageInto(files, memory, trace, banks, "dane/fuzz.ani", bank, offset);
        // A load that succeeded fits: header length plus offset within the bank.
        const uint32_t length = size >= 7 ? (data[5] | data[6] << 8) : 0;
        if (offset + length > bank_size) std::abort();
      } catch (const platform::FatalError& e) {
        if (std::string(e.what()).rfind("dane/fuzz.ani: ", 0) != 0) std::abort();
      }
    }
  }
  return 0;
}
