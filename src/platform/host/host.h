// The real machine under the emulated one, its concerns bundled for the machine and
// main: a window with audio and input (SDL2), or the headless host with virtual
// time. Nothing above the machine knows which; each device sees only its part.
#pragma once

#include <string>

#include "platform/host/audio_out.h"
#include "platform/host/frame_out.h"
#include "platform/host/host_clock.h"
#include "platform/host/input_source.h"
#include "platform/host/message_box.h"
#include "platform/host/pulled_audio.h"

namespace host {

class Host {
 public:
  virtual ~Host() = default;
  virtual HostClock& clock() = 0;
  virtual InputSource& input() = 0;
  virtual FrameOut& frames() = 0;
  virtual AudioOut& audio() = 0;
  virtual MessageBox& messages() = 0;
  // Finishes the files the host writes (the headless host's --wav) at the end of a
  // run. Returns "" when all of it was written, else one line naming the file and
  // the failure.
  virtual std::string FinishOutput() { return {}; }
  // A device that pulls the sound itself, when the host has one open: the machine
  // then plays the card ahead into its ring instead of writing to audio().
  virtual PulledAudio* pulled_audio() { return nullptr; }
};

// A host that is all its concerns in one object but the sound (the headless host,
// the tests' hosts).
class CombinedHost : public Host,
                     public HostClock,
                     public InputSource,
                     public FrameOut,
                     public MessageBox {
 public:
  HostClock& clock() override { return *this; }
  InputSource& input() override { return *this; }
  FrameOut& frames() override { return *this; }
  MessageBox& messages() override { return *this; }
};

}  // namespace host
