#include "scripted_host.h"

#include <cmath>

#include "platform/host/host_clock.h"

namespace support {

uint64_t ScriptedHost::Ticks() {
  // A hair over the tick's start still counts as that tick, whatever the rounding.
  return static_cast<uint64_t>(std::floor(seconds_ / host::kSecondsPerTick + 1e-9));
}

void ScriptedHost::SetTicks(uint64_t ticks) {
  seconds_ = static_cast<double>(ticks) * host::kSecondsPerTick;
}

void ScriptedHost::IdleUntilNextTick() {
  SetTicks(Ticks() + 1);
  ++idles;
}

void ScriptedHost::PollEvents(std::vector<host::InputEvent>& out) {
  ++pumps;
  while (!pending_.empty() && pending_.front().first <= Ticks()) {
    out.push_back(pending_.front().second);
    pending_.erase(pending_.begin());
  }
}

void ScriptedHost::Present(const host::Frame& frame) {
  ++presents;
  last_width = frame.width;
  last_height = frame.height;
  last_frame.clear();
  for (int y = 0; y < frame.height; ++y) {
    const uint8_t* row = frame.pixels + static_cast<size_t>(y) * frame.pitch;
    last_frame.insert(last_frame.end(), row, row + frame.width);
  }
}

void ScriptedHost::QueueKey(uint64_t tick, host::KeyCode key) {
  host::InputEvent down;
  down.kind = host::InputEvent::Kind::KeyDown;
  down.key = key;
  host::InputEvent up = down;
  up.kind = host::InputEvent::Kind::KeyUp;
  Queue(tick, down);
  Queue(tick, up);
}

}  // namespace support
