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
  std::optional<int> port, channel;
  // Later fields override earlier ones, as the DOS driver reads them.
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == 'A') {
      int p = 0;
      bool ok = true;
      for (size_t k = 1; ok && k <= 3; ++k) {
        const int d = i + k < value.size() ? HexDigit(value[i + k]) : -1;
        ok = d >= 0;
        p = p * 16 + d;
      }
      port = ok ? std::optional<int>(p) : std::nullopt;
    } else if (value[i] == 'D') {
      const char c = i + 1 < value.size() ? value[i + 1] : ' ';
      channel = (c >= '0' && c <= '9') ? std::optional<int>(c - '0') : std::nullopt;
    }
  }
  if (!port || !channel || *channel > 3 || *port < 0x10) return std::nullopt;
  return BlasterSetting{static_cast<uint16_t>(*port), *channel};
}

}  // namespace platform
