#include "platform/hw/port_bus.h"

namespace hw {

void PortBus::Register(uint16_t first, uint16_t last, PortDevice* device) {
  ranges_.push_back({first, last, device});
}

// The latest registration of a port wins, so a device placed over another (a test's
// recorder, a card configured onto a taken range) is the one that answers.
uint8_t PortBus::In(uint16_t port) {
  for (auto it = ranges_.rbegin(); it != ranges_.rend(); ++it) {
    if (port >= it->first && port <= it->last) return it->device->In(port);
  }
  return 0xFF;
}

void PortBus::Out(uint16_t port, uint8_t value) {
  for (auto it = ranges_.rbegin(); it != ranges_.rend(); ++it) {
    if (port >= it->first && port <= it->last) {
      it->device->Out(port, value);
      return;
    }
  }
}

}  // namespace hw
