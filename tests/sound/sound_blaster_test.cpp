#include "platform/hw/sound_blaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "card_rig.h"
#include "run_dir.h"

namespace {

using sound_test::CardRig;
using sound_test::PeakOf;

constexpr uint32_t kClipA = 0x10000;
constexpr uint32_t kClipB = 0x20000;
constexpr int kFull = 127 * 256;  // a sample of 255 at full volume

int MaxStep(const std::vector<int16_t>& s) {
  int step = 0;
  for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return std::max(step, s.empty() ? 0 : std::abs(static_cast<int>(s[0])));
}

class Card : public ::testing::Test {
 protected:
  Card() : rig(trace) {
    rig.Dsp({0xD1});
    rig.card.Advance(0.0);
  }
  platform::Trace trace;
  CardRig rig;
};

TEST_F(Card, BusyBitNeverOutlastsTwoReads) {
  for (int i = 0; i < 50; ++i) {
    rig.bus.Out(0x22C, 0xD1);
    const bool first = rig.bus.In(0x22C) & 0x80;
    const bool second = rig.bus.In(0x22C) & 0x80;
    EXPECT_FALSE(first && second) << i;
  }
}

TEST_F(Card, MixerMasterVolumeReadsBack) {
  rig.Volume(0x6B);
  rig.bus.Out(0x224, 0x22);
  EXPECT_EQ(rig.bus.In(0x225), 0x6B);
}

TEST(CardAbsent, BaseBelow10hClaimsNoPort) {
  platform::Trace trace;
  dos::Memory memory;
  hw::Dma8237 dma(memory);
  sound_test::CaptureAudio audio;
  hw::SoundBlaster card(0, 1, dma, audio, trace);
  hw::PortBus bus;
  card.Attach(bus);
  bus.Out(0x04, 0x22);
  EXPECT_EQ(bus.In(0x05), 0xFF);
  EXPECT_EQ(bus.In(0x0C), 0xFF);
}

struct RateCase {
  uint8_t tc;
  double rate;
};

TEST_F(Card, RendersElapsedTimeAtTheProgrammedRate) {
  for (RateCase c : {RateCase{206, 20000.0}, {166, 1e6 / 90}, {131, 8000.0}, {121, 1e6 / 135}}) {
    SCOPED_TRACE(static_cast<int>(c.tc));
    rig.audio.samples_.clear();
    rig.audio.rates_.clear();
    rig.Fill(kClipA, 32000, 200);
    rig.Play(kClipA, 32000, c.tc);
    const double t0 = rig.card_time;
    // Small uneven steps, as the housekeeping rounds come: no drift.
    for (int i = 1; i <= 1000; ++i) rig.card.Advance(t0 + i * 0.00137);
    rig.card_time = t0 + 1.37;
    EXPECT_NEAR(static_cast<double>(rig.audio.samples_.size()), 1.37 * c.rate, 1.0);
    for (int r : rig.audio.rates_) EXPECT_EQ(r, std::lround(c.rate));
  }
}

TEST(CardClock, FirstAdvanceSetsTheOriginAndGapsRenderExactly) {
  platform::Trace trace;
  CardRig rig(trace);
  rig.Dsp({0x40, 206});
  rig.card.Advance(5000.0);
  EXPECT_TRUE(rig.audio.samples_.empty());
  rig.card.Advance(5030.0);  // the host slept half a minute
  EXPECT_EQ(rig.audio.samples_.size(), 30u * 20000u);
  EXPECT_EQ(PeakOf(rig.audio.samples_), 0);
  rig.card.Advance(5029.0);  // a clock going back renders nothing
  EXPECT_EQ(rig.audio.samples_.size(), 30u * 20000u);
}

struct LevelCase {
  uint8_t sample;
  uint8_t master;
  int want;
};

TEST_F(Card, SamplesAreCentredAt128AndScaledByTheMasterVolume) {
  const LevelCase cases[] = {
      {228, 0xFF, 25600}, {28, 0xFF, -25600}, {128, 0xFF, 0},
      {228, 0x88, 13653}, {228, 0xF1, 13653}, {228, 0x00, 0},
      {255, 0xFF, 32512}, {0, 0xFF, -32768},  {228, 0x66, 10240},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.sample) << " " << int(c.master));
    rig.audio.samples_.clear();
    rig.Volume(c.master);
    rig.Fill(kClipA, 2000, c.sample);
    rig.Play(kClipA, 2000, 206);
    rig.AdvanceBy(0.05);  // 1000 samples
    ASSERT_EQ(rig.audio.samples_.size(), 1000u);
    EXPECT_EQ(rig.audio.samples_[500], c.want);
  }
}

TEST_F(Card, SpeakerOffSilencesWhileTheTransferRuns) {
  rig.Dsp({0xD3});
  rig.Fill(kClipA, 100, 250);
  rig.Play(kClipA, 100, 206);
  rig.AdvanceBy(0.01);
  EXPECT_EQ(PeakOf(rig.audio.samples_), 0);
  EXPECT_TRUE(rig.dma.TerminalCount(1));
}

TEST_F(Card, BlockEndsThenSilenceAtTheLastRate) {
  rig.Fill(kClipA, 100, 228);
  rig.Play(kClipA, 100, 166);
  rig.AdvanceBy(0.5);
  const auto& s = rig.audio.samples_;
  ASSERT_EQ(s.size(), 5555u);
  EXPECT_EQ(s[99], 25600);
  EXPECT_EQ(PeakOf(std::span(s).subspan(100 + 16)), 0);
  for (int r : rig.audio.rates_) EXPECT_EQ(r, 11111);
}

TEST_F(Card, DmaShorterThanTheDspBlockStallsIntoSilence) {
  rig.Fill(kClipA, 1000, 228);
  rig.ProgramDma(kClipA, 49);
  rig.Dsp({0x40, 206, 0x14, 0xE7, 0x03});
  rig.AdvanceBy(0.05);
  const auto& s = rig.audio.samples_;
  EXPECT_EQ(s[49], 25600);
  EXPECT_EQ(PeakOf(std::span(s).subspan(50 + 16)), 0);
}

TEST_F(Card, ReadsTheBufferProgressively) {
  // A clip loaded into the buffer while the previous one plays is what is heard next.
  rig.Fill(kClipA, 2000, 228);
  rig.Play(kClipA, 2000, 206);
  rig.AdvanceBy(0.02);
  rig.Fill(kClipA, 2000, 28);
  rig.AdvanceBy(0.02);
  const auto& s = rig.audio.samples_;
  ASSERT_EQ(s.size(), 800u);
  EXPECT_EQ(s[399], 25600);
  EXPECT_EQ(s[400], -25600);
  EXPECT_EQ(s[799], -25600);
}

TEST_F(Card, StartsCutsAndSwitchesAreRamped) {
  rig.Fill(kClipA, 300, 255);
  rig.Fill(kClipB, 300, 0);
  rig.Play(kClipA, 300, 206);
  rig.AdvanceBy(0.005);        // start, then 100 samples of A
  rig.Play(kClipB, 300, 206);  // cut A off with B
  rig.AdvanceBy(0.025);        // B, its end and silence
  const auto& s = rig.audio.samples_;
  EXPECT_EQ(s[50], kFull);
  EXPECT_EQ(s[150], -32768);
  EXPECT_EQ(s.back(), 0);
  EXPECT_LE(MaxStep(s), 2 * kFull / 8);
  rig.audio.samples_.clear();
  rig.Fill(kClipA, 300, 255);
  rig.Play(kClipA, 300, 206);
  rig.AdvanceBy(0.005);
  rig.Dsp({0xD3});  // speaker off mid-clip
  rig.AdvanceBy(0.005);
  EXPECT_EQ(rig.audio.samples_.back(), 0);
  EXPECT_LE(MaxStep(rig.audio.samples_), kFull / 8);
}

TEST_F(Card, ResetStopsPlaybackAndAnswersAA) {
  rig.Fill(kClipA, 2000, 228);
  rig.Play(kClipA, 2000, 206);
  rig.AdvanceBy(0.01);
  rig.bus.Out(0x226, 1);
  rig.bus.Out(0x226, 0);
  EXPECT_NE(rig.bus.In(0x22E) & 0x80, 0);
  EXPECT_EQ(rig.bus.In(0x22A), 0xAA);
  rig.audio.samples_.clear();
  rig.AdvanceBy(0.01);
  EXPECT_EQ(PeakOf(std::span(rig.audio.samples_).subspan(16)), 0);
}

// An output nobody hears gets no samples, and the card moves its transfer on exactly
// as when it renders them: the same DMA registers, status bits and count read back
// through the ports, the same end of each block.
TEST(CardUnheard, PlaysTheSameTransferWithoutRenderingIt) {
  struct Step {
    const char* what;
    std::function<void(CardRig&)> act;
  };
  const std::vector<Step> steps = {
      {"clip", [](CardRig& r) { r.Play(kClipA, 3000, 206); }},
      {"cut by another", [](CardRig& r) { r.Play(kClipB, 1500, 131); }},
      {"volume", [](CardRig& r) { r.Volume(0x88); }},
      {"speaker off", [](CardRig& r) { r.Dsp({0xD3}); }},
      {"DMA shorter than the block",
       [](CardRig& r) {
         r.ProgramDma(kClipA, 499);
         r.Dsp({0xD1, 0x40, 166, 0x14, 0xCF, 0x07});
       }},
      {"block shorter than the DMA",
       [](CardRig& r) {
         r.ProgramDma(kClipB, 2999);
         r.Dsp({0x40, 206, 0x14, 0xE7, 0x03});
       }},
      {"reset mid-clip",
       [](CardRig& r) {
         r.Play(kClipB, 2000, 206);
         r.AdvanceBy(0.031);
         r.bus.Out(0x226, 1);
         r.bus.Out(0x226, 0);
       }},
  };
  platform::Trace trace;
  CardRig heard(trace), unheard(trace);
  unheard.audio.heard = false;
  for (CardRig* r : {&heard, &unheard}) {
    r->Fill(kClipA, 3000, 228);
    r->Fill(kClipB, 3000, 28);
    r->Dsp({0xD1});
    r->card.Advance(0.0);
  }
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(heard);
    step.act(unheard);
    // Uneven pieces, some longer than the card's 1024-sample chunk, across the end.
    for (double dt : {0.0013, 0.011, 0.07, 0.0007, 0.2}) {
      heard.AdvanceBy(dt);
      unheard.AdvanceBy(dt);
      const hw::DmaChannel& a = heard.dma.channel(1);
      const hw::DmaChannel& b = unheard.dma.channel(1);
      EXPECT_EQ(a.address, b.address);
      EXPECT_EQ(a.count, b.count);
      EXPECT_EQ(a.masked, b.masked);
      EXPECT_EQ(a.terminal, b.terminal);
      EXPECT_EQ(heard.bus.In(0x08), unheard.bus.In(0x08));
      for (int i = 0; i < 2; ++i) EXPECT_EQ(heard.bus.In(0x03), unheard.bus.In(0x03));
    }
  }
  EXPECT_FALSE(heard.audio.samples_.empty());
  EXPECT_TRUE(unheard.audio.samples_.empty());
  EXPECT_TRUE(unheard.audio.rates_.empty());
}

TEST(CardTrace, OtherCommandsAreIgnoredTracedAndKeepTheirOperands) {
  const support::RunDir run;
  const auto path = run.path() / "dsp_trace.jsonl";
  {
    platform::Trace trace;
    trace.Open(path);
    CardRig rig(trace);
    rig.card.Advance(0.0);
    rig.Dsp({0xD1, 0xE0, 0xD3, 0xE1});  // E0h takes one operand: D3h is not a command
    rig.Fill(kClipA, 100, 228);
    rig.Play(kClipA, 100, 206);
    rig.AdvanceBy(0.005);
    EXPECT_EQ(rig.audio.samples_[50], 25600);
  }
  std::ifstream in(path);
  std::string line;
  std::vector<std::string> dsp_events;
  while (std::getline(in, line)) {
    if (line.find("\"ev\":\"dsp\"") != std::string::npos) dsp_events.push_back(line);
  }
  ASSERT_EQ(dsp_events.size(), 2u);
  EXPECT_NE(dsp_events[0].find("\"ev\":\"dsp\",\"cmd\":224}"), std::string::npos);
  EXPECT_NE(dsp_events[1].find("\"ev\":\"dsp\",\"cmd\":225}"), std::string::npos);
}

}  // namespace
