// Where the BLASTER setting puts the sound card: "A" and up to three hex digits for
// the base port, "D" and a digit for the 8-bit DMA channel (0 when missing), read as
// the game's driver reads them; other fields are ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct BlasterSetting {
  uint16_t base_port = 0;
  int dma_channel = 0;
};

// nullopt when there is no card: no base port of 10h or more, or a channel the first
// DMA controller does not have.
std::optional<BlasterSetting> ParseBlaster(std::string_view value);

}  // namespace platform
