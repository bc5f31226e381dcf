// The card played ahead on a copy gives the samples the card then plays in time,
// and leaves the card and the DMA controller as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "card_rig.h"
#include "platform/hw/card_playback.h"

namespace {

using sound_test::CardRig;

constexpr uint32_t kClip = 0x10000;
constexpr uint8_t kTc = 156;  // 10000 Hz: a sample is exactly 100 us

void Ramp(CardRig& rig, uint32_t n) {  // a clip whose every byte differs from the last
  for (uint32_t i = 0; i < n; ++i) rig.memory.data()[kClip + i] = static_cast<uint8_t>(i * 7);
}

TEST(Lookahead, PlaysWhatTheCardThenPlays) {
  const struct {
    const char* name;
    std::function<void(CardRig&)> set_up;  // the card is at 0 s, its speaker on
  } cases[] = {
      {"idle", [](CardRig&) {}},
      {"a clip from its start", [](CardRig& r) { Ramp(r, 3000), r.Play(kClip, 3000, kTc); }},
      {"a clip half played",
       [](CardRig& r) { Ramp(r, 3000), r.Play(kClip, 3000, kTc), r.AdvanceBy(0.1501); }},
      {"a volume change mid-clip",
       [](CardRig& r) {
         Ramp(r, 3000), r.Play(kClip, 3000, kTc), r.AdvanceBy(0.1), r.Volume(0x66);
       }},
      {"the speaker off mid-clip",
       [](CardRig& r) {
         Ramp(r, 3000), r.Play(kClip, 3000, kTc), r.AdvanceBy(0.1), r.Dsp({0xD3});
       }},
      {"the DMA count shorter than the DSP's block",
       [](CardRig& r) {
         Ramp(r, 3000);
         r.ProgramDma(kClip, 999);
         r.Dsp({0x40, kTc, 0x14, 0xB7, 0x0B});  // 3000 bytes asked, 1000 given
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Trace trace;
    CardRig rig(trace);
    rig.Dsp({0xD1});
    rig.card.Advance(0.0);
    c.set_up(rig);
    const hw::DmaChannel channel_before = rig.dma.channel(CardRig::kChannel);
    // Ahead, in uneven pieces: 0.4 s, past the clip's end.
    hw::CardLookahead ahead = rig.card.Lookahead();
    std::vector<int16_t> foreseen(static_cast<size_t>(0.4 * ahead.rate_hz() + 1e-6));
    for (size_t at = 0, piece = 1; at < foreseen.size(); at += piece, piece = piece * 3 + 1) {
      ahead.Render(std::span(foreseen).subspan(at, std::min(piece, foreseen.size() - at)));
    }
    EXPECT_EQ(
        std::memcmp(&channel_before, &rig.dma.channel(CardRig::kChannel), sizeof(hw::DmaChannel)),
        0);
    // In time.
    rig.audio.samples_.clear();
    for (int i = 0; i < 40; ++i) rig.AdvanceBy(0.01);
    ASSERT_EQ(rig.audio.samples_.size(), foreseen.size());
    EXPECT_EQ(rig.audio.samples_, foreseen);
  }
}

TEST(Lookahead, CardCountsTheWritesThatChangeWhatItPlays) {
  const struct {
    const char* name;
    std::function<void(CardRig&)> write;
    uint64_t changes, starts;
  } cases[] = {
      {"time constant",
       [](CardRig& r) {
         r.Dsp({0x40, 131});
       },
       1, 0},
      {"block start",
       [](CardRig& r) {
         r.Dsp({0x14, 9, 0});
       },
       1, 1},
      {"speaker on, off",
       [](CardRig& r) {
         r.Dsp({0xD1, 0xD3});
       },
       2, 0},
      {"master volume", [](CardRig& r) { r.Volume(0x66); }, 1, 0},
      {"another mixer register", [](CardRig& r) { r.bus.Out(0x224, 0x04), r.bus.Out(0x225, 1); }, 0,
       0},
      {"DSP reset", [](CardRig& r) { r.bus.Out(0x226, 1), r.bus.Out(0x226, 0); }, 1, 0},
      {"an ignored command and its operand",
       [](CardRig& r) {
         r.Dsp({0xE0, 0x55});
       },
       0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Trace trace;
    CardRig rig(trace);
    c.write(rig);
    EXPECT_EQ(rig.card.changes(), c.changes);
    EXPECT_EQ(rig.card.starts(), c.starts);
  }
}

}  // namespace
