#include "graphics/image_file.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "platform/dos/files.h"
#include "platform/dos/memory.h"
#include "platform/stop.h"
#include "platform/trace.h"

namespace game {

uint32_t BankAddress(const ImageBanks& banks, Bank bank) {
  switch (bank) {
    case Bank::Small:
      return banks.SmallImageBank;
    case Bank::Medium:
      return banks.MediumImageBank;
    case Bank::Large:
      return banks.LargeImageBank;
  }
  return 0;
}

uint32_t BankSize(Bank bank) {
  switch (bank) {
    case Bank::Small:
      return kSmallBankBytes;
    case Bank::Medium:
      return kMediumBankBytes;
    case Bank::Large:
      return kLargeBankBytes;
  }
  return 0;
}

const char* BankName(Bank bank) {
  switch (bank) {
    case Bank::Small:
      return "small";
    case Bank::Medium:
      return "medium";
    case Bank::Large:
      return "large";
  }
  return "";
}

kit::ImageRef Frame(const ImageBanks& banks, Bank bank, uint32_t offset) {
  return Area(banks, bank, offset, BankSize(bank));
}

kit::ImageRef Area(const ImageBanks& banks, Bank bank, uint32_t offset, uint32_t end) {
  const uint32_t size = BankSize(bank);
  offset = std::min(offset, size);
  end = std::clamp(end, offset, size);
  return kit::ImageRef{BankAddress(banks, bank) + offset, end - offset};
}

void LoadImageInto(dos::Files& files, dos::Memory& memory, platform::Trace& trace,
                   const ImageBanks& banks, std::string_view name, Bank bank, uint32_t offset) {
  const std::string file(name);
  const dos::FileRead read = files.ReadKept(name);
  if (!read.ok()) throw platform::FatalError(file, "cannot open", read.reason);
  const std::span<const uint8_t> bytes = read.kept;
  if (bytes.size() < kImageFileHeaderBytes || bytes[0] != kImageFileMarker)
    throw platform::FatalError(file, "load image", "not a memory-image file (no FDh marker)");
  const uint32_t length = bytes[5] | bytes[6] << 8;
  const size_t present = bytes.size() - kImageFileHeaderBytes;
  if (present < length)
    throw platform::FatalError(file, "load image",
                               "file ends early: header gives " + std::to_string(length) +
                                   " bytes, file holds " + std::to_string(present));
  const uint32_t size = BankSize(bank);
  // A load may never write past its bank.
  if (offset > size || length > size - offset)
    throw platform::FatalError(file, "load image",
                               std::to_string(length) + " bytes at offset " +
                                   std::to_string(offset) + " do not fit the " + BankName(bank) +
                                   " bank of " + std::to_string(size) + " bytes");
  auto dst = memory.Span(BankAddress(banks, bank) + offset, length);
  std::memcpy(dst.data(), bytes.data() + kImageFileHeaderBytes, dst.size());
  if (trace.enabled())
    trace.Emit("load",
               {{"name", name}, {"bank", BankName(bank)}, {"offset", offset}, {"bytes", length}});
}

}  // namespace game
