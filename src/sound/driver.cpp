#include "sound/driver.h"

#include <string>

#include "platform/hw/port_bus.h"
#include "platform/machine.h"
#include "platform/trace.h"

namespace game {

namespace {

constexpr uint16_t kMixerIndexPort = 0x04;
constexpr uint16_t kMixerDataPort = 0x05;
constexpr uint16_t kDspWritePort = 0x0C;
constexpr uint8_t kMasterVolumeRegister = 0x22;
// DspWrite gives up waiting for the busy bit after this many reads of the port; it
// counts reads, not time, so a card that never answers cannot hang the game.
constexpr int kDspBusyReads = 65536;

constexpr uint16_t kDmaSingleMask = 0x0A;
constexpr uint16_t kDmaMode = 0x0B;
constexpr uint16_t kDmaFlipFlopReset = 0x0C;
constexpr uint16_t kDmaPagePort[4] = {0x87, 0x83, 0x81, 0x82};
constexpr uint8_t kDmaModePlayback = 0x48;  // single, increment, no auto-init, read

constexpr const char* kNoBlasterMessage = "BLASTER environment variable not set.";
constexpr const char* kChannelMessage = "DMA channels 0-3 only are supported.";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A base port below 10h would put the card's ports on the DMA controller's: that is
// no card (0 is the missing BLASTER or A field).
bool CardPresent(const SoundDriver& d) { return d.BlasterBasePort >= 0x10; }

void Out(platform::Machine& m, uint16_t port, uint32_t value) {
  m.ports().Out(port, static_cast<uint8_t>(value & 0xFF));
}

}  // namespace

void ParseBlasterSetting(platform::Machine& m, SoundDriver& d) {
  const std::string value = m.GetEnv("BLASTER");
  if (value.empty()) {
    m.Print(kNoBlasterMessage);
    return;
  }
  const size_t n = value.size();
  for (size_t i = 0; i < n; ++i) {
    if (value[i] == 'A') {
      // Up to three hexadecimal digits; fewer when the value ends or a non-digit
      // comes first ("A2" gives 2h, "AX" gives 0).
      int port = 0;
      for (size_t j = i + 1; j < n && j <= i + 3; ++j) {
        const int digit = HexDigit(value[j]);
        if (digit < 0) break;
        port = port * 16 + digit;
      }
      d.BlasterBasePort = static_cast<int16_t>(port);
    } else if (value[i] == 'D') {
      const char c = i + 1 < n ? value[i + 1] : '\0';
      d.BlasterDmaChannel = static_cast<int16_t>(c >= '0' && c <= '9' ? c - '0' : 0);
    }
  }
}

void DspWrite(platform::Machine& m, SoundDriver& d, uint8_t value) {
  if (!CardPresent(d)) return;
  const auto port = static_cast<uint16_t>(d.BlasterBasePort + kDspWritePort);
  hw::PortBus& bus = m.ports();
  for (int i = 0; i < kDspBusyReads && (bus.In(port) & 0x80) != 0; ++i) {
  }
  bus.Out(port, value);
}

void SetSpeaker(platform::Machine& m, SoundDriver& d, int on) {
  DspWrite(m, d, on != 0 ? 0xD1 : 0xD3);
}

void SetMasterVolume(platform::Machine& m, SoundDriver& d, int right, int left) {
  if (!CardPresent(d)) return;
  const auto base = static_cast<uint16_t>(d.BlasterBasePort);
  Out(m, base + kMixerIndexPort, kMasterVolumeRegister);
  Out(m, base + kMixerDataPort, static_cast<uint32_t>(left * 16 + right));
}

void DmaPlay(platform::Machine& m, SoundDriver& d, int32_t& segment, int32_t& offset,
             int32_t& length, int32_t& rate) {
  length = length - 1;
  const uint32_t linear = static_cast<uint32_t>(segment) * 16u + static_cast<uint32_t>(offset);
  const int channel = d.BlasterDmaChannel;
  if (channel < 0 || channel > 3) {
    // Said on stderr once per run; the trace records every refusal.
    if (!d.channel_message_shown) {
      d.channel_message_shown = true;
      m.Print(kChannelMessage);
    } else {
      m.trace().Emit("message", {{"text", kChannelMessage}});
    }
    return;
  }
  const auto address_port = static_cast<uint16_t>(channel * 2);
  d.DmaCountPort = static_cast<int16_t>(channel * 2 + 1);
  const auto count = static_cast<uint32_t>(length);

  Out(m, kDmaSingleMask, channel + 4);
  Out(m, kDmaFlipFlopReset, 0);
  Out(m, kDmaMode, kDmaModePlayback + channel);
  Out(m, address_port, linear & 0xFF);
  Out(m, address_port, (linear & 0xFFFF) / 256);
  Out(m, kDmaPagePort[channel], (linear >> 16) & 0x0F);
  Out(m, static_cast<uint16_t>(d.DmaCountPort), count & 0xFF);
  Out(m, static_cast<uint16_t>(d.DmaCountPort), (count & 0xFFFF) / 256);
  Out(m, kDmaSingleMask, channel);

  // A rate of 0 or below, or one too low or too high for a byte, would divide by zero
  // or wrap the time constant: it is held to the slowest or fastest the card has.
  int time_constant = rate > 0 ? 256 - static_cast<int>(1000000 / rate) : 0;
  time_constant = time_constant < 0 ? 0 : (time_constant > 255 ? 255 : time_constant);
  DspWrite(m, d, 0x40);
  DspWrite(m, d, static_cast<uint8_t>(time_constant));
  DspWrite(m, d, 0x14);
  DspWrite(m, d, static_cast<uint8_t>(count & 0xFF));
  DspWrite(m, d, static_cast<uint8_t>((count & 0xFFFF) / 256));
}

}  // namespace game
