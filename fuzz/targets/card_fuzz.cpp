// The emulated DMA controller and Sound Blaster driven by a byte stream: each
// operation byte is a port write (port and value follow), a port read, or a move
// of the card's clock; the first byte picks the card's DMA channel.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/dos/memory.h"
#include "platform/host/host.h"
#include "platform/hw/dma8237.h"
#include "platform/hw/port_bus.h"
#include "platform/hw/sound_blaster.h"
#include "platform/trace.h"

namespace {

constexpr uint16_t kBase = 0x220;
// The ports the game and the card use: the DMA controller, its page registers, the
// card's sixteen ports and one port nobody claims.
constexpr uint16_t kPorts[] = {
    0x00,  0x01,  0x02,  0x03,  0x04,  0x05,  0x06,  0x07,  0x08,  0x09,  0x0A,  0x0B,
    0x0C,  0x0D,  0x0E,  0x0F,  0x81,  0x82,  0x83,  0x87,  0x220, 0x221, 0x222, 0x223,
    0x224, 0x225, 0x226, 0x227, 0x228, 0x229, 0x22A, 0x22B, 0x22C, 0x22D, 0x22E, 0x22F,
    0x300};

// Counts what the card writes; a write never holds more samples than a second's worth.
class CountingOut : public host::AudioOut {
 public:
  void Write(std::span<const int16_t> samples, int rate_hz) override {
    if (rate_hz <= 0 || samples.size() > 1'000'000) std::abort();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The memory the channel reads, for the whole process (the card never writes it).
  static dos::Memory memory = [] {
    dos::Memory m;
    for (size_t i = 0; i < 65536; ++i) m.data()[i] = static_cast<uint8_t>(i * 7);
    return m;
  }();
  platform::Trace trace;
  hw::PortBus bus;
  hw::Dma8237 dma(memory);
  CountingOut out;
  hw::SoundBlaster card(kBase, data[0] % 4, dma, out, trace);
  dma.Attach(bus);
  card.Attach(bus);
  double now = 0;
  size_t i = 1;
  auto next = [&] { return i < size ? data[i++] : uint8_t{0}; };
  while (i < size) {
    const uint8_t op = next();
    switch (op % 3) {
      case 0: {
        const uint16_t port = kPorts[next() % std::size(kPorts)];
        bus.Out(port, next());
        break;
      }
      case 1:
        bus.In(kPorts[next() % std::size(kPorts)]);
        break;
      default:
        // The host's clock only moves on: by 60 us to about four seconds.
        now += (next() + 1) * (next() + 1) * 0.00006;
        card.Advance(now);
        break;
    }
  }
  return 0;
}
