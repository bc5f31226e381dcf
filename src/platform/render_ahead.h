// The card's sound played ahead into a device that pulls it (host::PulledAudio).
//
// The ring is kept a tick and a device period ahead, topped up once a tick, so the
// game's thread never wakes to feed the sound. When the game programs the card (a
// clip starts, the volume or the speaker changes), or the card plays otherwise than
// foreseen (a clip loaded over the one playing), the part of the ring the device has
// not taken is rendered again from the card's new state: a clip started while the
// ring holds what was foreseen comes out with the device's next take. The card
// itself still plays in time, as in a replay; its output checks what was foreseen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/host/audio_out.h"
#include "platform/host/pull_ring.h"
#include "platform/hw/card_playback.h"

namespace host {
class PulledAudio;
class Resampler;
}  // namespace host
namespace hw {
class SoundBlaster;
}

namespace platform {

class RenderAhead final : public host::AudioOut {
 public:
  explicit RenderAhead(host::PulledAudio& device);
  ~RenderAhead() override;
  RenderAhead(const RenderAhead&) = delete;
  RenderAhead& operator=(const RenderAhead&) = delete;

  // The card's own output as it plays in time (Sync has it written here): checked
  // against what was foreseen.
  void Write(std::span<const int16_t> samples, int rate_hz) override;

  // Moves the card to now_s (its output comes to Write), renders the part of the
  // ring not taken again if the card was programmed or played otherwise than
  // foreseen, and tops the ring up when it runs below a tick and a period ahead.
  void Sync(hw::SoundBlaster& card, double now_s);

  // How far ahead the ring is kept: topped up below the low mark, to the high one.
  size_t low_mark() const { return low_mark_; }
  size_t high_mark() const { return high_mark_; }
  // Renderings of the part not taken, since the start.
  uint64_t rerenders() const { return rerenders_; }

 private:
  // One stretch of the card's sound from one state on: the card's samples from
  // that state (its own ones where known, foreseen ones after), resampled from the
  // state's rate into ring positions.
  struct Stretch {
    std::optional<hw::CardLookahead> ahead;  // the card after the last sample foreseen
    std::unique_ptr<host::Resampler> resampler;
    double rate_hz = 0;
    double ratio = 1;               // device samples per card sample
    double origin = 0;              // ring position of the stretch's first card sample
    uint64_t checked = 0;           // card samples the card's own output has confirmed
    std::vector<int16_t> foreseen;  // samples foreseen past `checked`, not yet confirmed
    size_t discard = 0;             // resampler output still to drop (its run-in)
    int16_t before = 0;             // the last output dropped: what precedes the stretch
    std::vector<int16_t> pending;   // resampler output not yet in the ring
  };

  void Start(const hw::CardLookahead& state, std::span<const int16_t> known,
             std::span<const int16_t> before, uint64_t position, host::PullRing::Late late,
             double now_s);
  void Feed(Stretch& s, std::span<const int16_t> card_samples);
  void Foresee(Stretch& s, size_t until_end);
  void TopUp(double now_s);
  void NoteWritten(uint64_t position, std::span<const int16_t> samples, bool replaced,
                   double now_s);

  host::PulledAudio& device_;
  host::PullRing& ring_;
  size_t low_mark_;
  size_t high_mark_;
  size_t fade_;
  bool started_ = false;
  uint64_t seen_changes_ = 0;
  uint64_t seen_starts_ = 0;
  Stretch stretch_;
  std::vector<int16_t> played_;   // the card's output of this Sync
  std::vector<int16_t> history_;  // the card's last few samples before it
  double history_rate_hz_ = 0;
  uint64_t audible_end_ = 0;  // ring position after the last sound written
  uint64_t rerenders_ = 0;
  std::vector<int16_t> scratch_;
};

}  // namespace platform
