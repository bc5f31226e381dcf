// The PC's I/O port space: devices claim port ranges; in/out of bytes reach them.
#pragma once

#include <cstdint>
#include <vector>

namespace hw {

class PortDevice {
 public:
  virtual ~PortDevice() = default;
  virtual uint8_t In(uint16_t port) = 0;
  virtual void Out(uint16_t port, uint8_t value) = 0;
};

class PortBus {
 public:
  void Register(uint16_t first, uint16_t last, PortDevice* device);
  // A port no device claims reads FFh; writes to it are ignored.
  uint8_t In(uint16_t port);
  void Out(uint16_t port, uint8_t value);

 private:
  struct Range {
    uint16_t first, last;
    PortDevice* device;
  };
  std::vector<Range> ranges_;
};

}  // namespace hw
