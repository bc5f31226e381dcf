#include "platform/blaster.h"

namespace platform {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<BlasterSetting> ParseBlaster(std::string_view value) {
  // Read exactly as the game's driver scans the value, so that the card the machine
  // installs is the one the game will talk to: every "A" takes up to three hex digits
  // (fewer when a non-digit comes first), every "D" the digit after it (0 when there
  // is none); later fields override earlier ones.
  int port = 0, channel = 0;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == 'A') {
      port = 0;
      for (size_t j = i + 1; j < value.size() && j <= i + 3; ++j) {
        const int d = HexDigit(value[j]);
        if (d < 0) break;
        port = port * 16 + d;
      }
    } else if (value[i] == 'D') {
      const char c = i + 1 < value.size() ? value[i + 1] : ' ';
      channel = (c >= '0' && c <= '9') ? c - '0' : 0;
    }
  }
  // Below 10h the card's ports would lie on the DMA controller's: no card.
  if (channel > 3 || port < 0x10) return std::nullopt;
  return BlasterSetting{static_cast<uint16_t>(port), channel};
}

}  // namespace platform
