#include "sound/clip_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "machine_rig.h"
#include "platform/dos/memory.h"

namespace {

using sound_test::MachineRig;

// A file of n bytes whose byte i is (i * 7) mod 251: the header bytes too, so a
// wrong start shows.
std::vector<uint8_t> ClipFile(size_t n) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>((i * 7) % 251);
  return bytes;
}

struct Player {
  explicit Player(MachineRig& r) : rig(r) {
    d.BlasterBasePort = 0x220;
    d.BlasterDmaChannel = 1;
    game::AllocateClipBuffer(*rig.machine, p);
  }
  // The DMA count and the DSP length the last start programmed, -1 when none.
  static int CountOf(const sound_test::Writes& w) {
    if (w.size() < 14) return -1;
    return w[w.size() - 8].second | (w[w.size() - 7].second << 8);
  }
  static int DspLengthOf(const sound_test::Writes& w) {
    if (w.size() < 14) return -1;
    return w[w.size() - 2].second | (w[w.size() - 1].second << 8);
  }
  MachineRig& rig;
  game::SoundDriver d;
  game::ClipPlayer p;
};

TEST(ClipPlayer, BufferFitsInOneDmaPage) {
  MachineRig rig("A220 D1");
  Player pl(rig);
  EXPECT_LE((pl.p.SoundClipBuffer & 0xFFFF) + game::kSoundClipBufferBytes, 0x10000u);
}

struct SizeCase {
  size_t file_bytes;
  int32_t samples;
};

TEST(ClipPlayer, PlaysTheSamplesAfterTheHeaderUpTo32767) {
  const SizeCase cases[] = {{44, 0}, {45, 1}, {1044, 1000}, {44 + 32767, 32767}, {40000, 32767}};
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.file_bytes);
    MachineRig rig("A220 D1");
    Player pl(rig);
    const auto file = ClipFile(c.file_bytes);
    rig.WriteFile("dane/clip.wav", file);
    // The buffer's bytes past the clip must stay as they were.
    auto buffer = rig.machine->memory().Span(pl.p.SoundClipBuffer, game::kSoundClipBufferBytes);
    std::fill(buffer.begin(), buffer.end(), uint8_t{0xEE});
    auto& rec = rig.Record();
    game::PlayClip(*rig.machine, pl.d, pl.p, "dane/clip.wav", 11000);
    EXPECT_EQ(pl.p.ClipRate, 11000);
    for (int32_t i = 0; i < c.samples; ++i) ASSERT_EQ(buffer[i], file[44 + i]) << i;
    if (c.samples < game::kSoundClipBufferBytes) EXPECT_EQ(buffer[c.samples], 0xEE);
    if (c.samples == 0) {
      EXPECT_TRUE(rec.writes.empty());
      EXPECT_EQ(pl.p.ClipLength, 0);
    } else {
      EXPECT_EQ(Player::CountOf(rec.writes), c.samples - 1);
      EXPECT_EQ(Player::DspLengthOf(rec.writes), c.samples - 1);
      EXPECT_EQ(pl.p.ClipLength, c.samples - 1);
    }
  }
}

TEST(ClipPlayer, MissingClipPlaysNothingAndCreatesNoFile) {
  MachineRig rig("A220 D1");
  Player pl(rig);
  rig.WriteFile("dane/clip.wav", ClipFile(144));
  game::LoadClip(*rig.machine, pl.p, "dane/clip.wav");
  ASSERT_EQ(pl.p.ClipLength, 100);
  auto& rec = rig.Record();
  game::LoadClip(*rig.machine, pl.p, "dane/gone.wav");
  EXPECT_EQ(pl.p.ClipLength, 0);
  game::StartClip(*rig.machine, pl.d, pl.p, 8000);
  game::PlayClip(*rig.machine, pl.d, pl.p, "dane/gone.wav", 8000);
  EXPECT_TRUE(rec.writes.empty());
  EXPECT_FALSE(std::filesystem::exists(rig.dir / "dane/gone.wav"));
  EXPECT_EQ(pl.p.ClipLength, 0);
}

TEST(ClipPlayer, RestartWithoutReloadPlaysOneSampleFewerEachTime) {
  MachineRig rig("A220 D1");
  Player pl(rig);
  rig.WriteFile("dane/din.wav", ClipFile(44 + 4));
  game::LoadClip(*rig.machine, pl.p, "dane/din.wav");
  auto& rec = rig.Record();
  std::vector<int> counts;
  for (int32_t rate : {8000, 9000, 10000, 11000, 12000}) {
    rec.writes.clear();
    game::StartClip(*rig.machine, pl.d, pl.p, rate);
    counts.push_back(Player::CountOf(rec.writes));
  }
  // Four samples, then three, two, one; then nothing is left to start.
  EXPECT_EQ(counts, (std::vector<int>{3, 2, 1, 0, -1}));
  EXPECT_EQ(pl.p.ClipLength, 0);
  EXPECT_EQ(pl.p.ClipRate, 12000);
}

TEST(ClipPlayer, EachStartIsTraced) {
  MachineRig rig("A220 D1");
  Player pl(rig);
  rig.WriteFile("dane/puk.wav", ClipFile(44 + 300));
  game::PlayClip(*rig.machine, pl.d, pl.p, "dane/puk.wav", 20000);
  game::StartClip(*rig.machine, pl.d, pl.p, 11000);
  game::PlayClip(*rig.machine, pl.d, pl.p, "dane/nic.wav", 11000);  // missing: no start
  const std::string trace = rig.FinishTrace();
  EXPECT_EQ(sound_test::CountOf(trace, "\"clip\""), 2);
  EXPECT_NE(trace.find("\"dane/puk.wav\""), std::string::npos);
  EXPECT_NE(trace.find("300"), std::string::npos);
  EXPECT_NE(trace.find("299"), std::string::npos);
  EXPECT_EQ(trace.find("dane/nic.wav\""), std::string::npos);
}

}  // namespace
