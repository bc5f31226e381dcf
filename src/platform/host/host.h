// The real machine under the emulated one: a window with audio and input (SDL2), or
// the headless host with virtual time. Nothing above this header knows which.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/dos/keyboard.h"

namespace host {

struct InputEvent {
  enum class Kind { KeyDown, KeyUp, MouseMotion, MouseButton, Quit };
  Kind kind = Kind::KeyDown;
  dos::KeyCode key;     // KeyDown / KeyUp (KeyUp needs only the scan code)
  int dx = 0, dy = 0;   // MouseMotion, in mickeys
  int button = 0;       // MouseButton: 0 left, 1 right, 2 middle
  bool down = false;    // MouseButton
};

// One picture to show: indexed pixels and the 256-entry DAC of 6-bit levels.
struct Frame {
  const uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;              // bytes from one row to the next
  const uint8_t* dac = nullptr;  // 768 bytes, red green blue per colour, 0..63
};

// The sound leaving the emulated card: signed 16-bit mono samples at the card's
// current rate; the host resamples them to its device rate.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void Write(std::span<const int16_t> samples, int rate_hz) = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // BIOS ticks since program start. The window host derives them from the real
  // clock, the headless host keeps a virtual count.
  virtual uint64_t Ticks() = 0;
  // Seconds since program start on the same clock, finer than a tick; the sound
  // card plays up to this time.
  virtual double Seconds() = 0;
  // The game is idle until the next tick: the window host sleeps until the next
  // tick boundary or input event (waking in time to keep the audio fed); the
  // headless host moves its clock to the next tick.
  virtual void IdleUntilNextTick() = 0;

  virtual void PollEvents(std::vector<InputEvent>& out) = 0;

  // Shows the picture (the window host at most once per display refresh; it asks
  // with PresentDue whether a refresh is due).
  virtual bool PresentDue() = 0;
  virtual void Present(const Frame& frame) = 0;

  virtual AudioOut& audio() = 0;

  // Shows a fatal error to the user beyond stderr (a message box in the window).
  virtual void ShowFatal(std::string_view message) = 0;
};

}  // namespace host
