#include "sound/driver.h"

#include <gtest/gtest.h>

#include <string>

#include "machine_rig.h"

namespace {

using sound_test::MachineRig;
using sound_test::Writes;

constexpr const char* kNoBlaster = "BLASTER environment variable not set.";
constexpr const char* kBadChannel = "DMA channels 0-3 only are supported.";

struct BlasterCase {
  std::string value;
  int base;
  int channel;
};

TEST(ParseBlasterSetting, ReadsBaseAndChannel) {
  const BlasterCase cases[] = {
      {"A220 I5 D1 H5 P330 T6", 0x220, 1},
      {"a220 d1", 0, 0},                  // upper case only
      {"A220 D1 A240 D3", 0x240, 3},      // a later field overrides
      {"D5 A2A0", 0x2A0, 5},
      {"A2205 D12", 0x220, 1},            // three digits, one digit
      {"A2", 0x2, 0},                     // cut short: as far as it goes
      {"A22", 0x22, 0},
      {"A", 0, 0},
      {"A220 D", 0x220, 0},
      {"AZ20 DX", 0, 0},                  // not digits
      {"A2G0", 0x2, 0},
      {"Aff0", 0xFF0, 0},
      {"T6 P330", 0, 0},
      {std::string(100000, 'T') + " A330 D3", 0x330, 3},
  };
  for (const BlasterCase& c : cases) {
    SCOPED_TRACE(c.value.substr(0, 40));
    MachineRig rig(c.value);
    game::SoundDriver d;
    testing::internal::CaptureStderr();
    game::ParseBlasterSetting(*rig.machine, d);
    EXPECT_EQ(testing::internal::GetCapturedStderr().find(kNoBlaster), std::string::npos);
    EXPECT_EQ(d.BlasterBasePort, c.base);
    EXPECT_EQ(d.BlasterDmaChannel, c.channel);
  }
}

TEST(ParseBlasterSetting, MissingOrEmptySaysSoAndLeavesZeros) {
  for (const auto& value : {std::optional<std::string>(), std::optional<std::string>("")}) {
    MachineRig rig(value);
    game::SoundDriver d;
    testing::internal::CaptureStderr();
    game::ParseBlasterSetting(*rig.machine, d);
    EXPECT_EQ(sound_test::CountOf(testing::internal::GetCapturedStderr(), kNoBlaster), 1);
    EXPECT_EQ(d.BlasterBasePort, 0);
    EXPECT_EQ(d.BlasterDmaChannel, 0);
  }
}

game::SoundDriver Driver(int base, int channel) {
  game::SoundDriver d;
  d.BlasterBasePort = static_cast<int16_t>(base);
  d.BlasterDmaChannel = static_cast<int16_t>(channel);
  return d;
}

struct ChannelPorts {
  uint8_t address, count, page;
};

TEST(DmaPlay, ProgramsTheChannelThenTheDsp) {
  const ChannelPorts ports[4] = {{0x00, 0x01, 0x87}, {0x02, 0x03, 0x83}, {0x04, 0x05, 0x81},
                                 {0x06, 0x07, 0x82}};
  for (int ch = 0; ch < 4; ++ch) {
    SCOPED_TRACE(ch);
    MachineRig rig("A220 D1");
    auto& rec = rig.Record();
    game::SoundDriver d = Driver(0x220, ch);
    int32_t segment = 0x1234, offset = 0x0105, length = 1000, rate = 11000;
    game::DmaPlay(*rig.machine, d, segment, offset, length, rate);
    // 1234h:0105h is linear 12445h; the count programmed is 999 = 3E7h.
    const ChannelPorts& p = ports[ch];
    const auto c = static_cast<uint8_t>(ch);
    const Writes want = {{0x0A, 4 + c},     {0x0C, 0},         {0x0B, 0x48 + c},
                         {p.address, 0x45}, {p.address, 0x24}, {p.page, 0x01},
                         {p.count, 0xE7},   {p.count, 0x03},   {0x0A, c},
                         {0x22C, 0x40},     {0x22C, 166},      {0x22C, 0x14},
                         {0x22C, 0xE7},     {0x22C, 0x03}};
    EXPECT_EQ(rec.writes, want);
    EXPECT_EQ(length, 999);
    EXPECT_EQ(d.DmaCountPort, p.count);
    EXPECT_EQ(segment, 0x1234);
    EXPECT_EQ(offset, 0x0105);
    EXPECT_EQ(rate, 11000);
  }
}

TEST(DmaPlay, OneByteBufferProgramsCountZero) {
  MachineRig rig("A220 D1");
  auto& rec = rig.Record();
  game::SoundDriver d = Driver(0x220, 1);
  int32_t segment = 0x2000, offset = 0, length = 1, rate = 8000;
  game::DmaPlay(*rig.machine, d, segment, offset, length, rate);
  EXPECT_EQ(length, 0);
  ASSERT_EQ(rec.writes.size(), 14u);
  EXPECT_EQ(rec.writes[6], std::make_pair(uint16_t{0x03}, uint8_t{0}));
  EXPECT_EQ(rec.writes[7], std::make_pair(uint16_t{0x03}, uint8_t{0}));
  EXPECT_EQ(rec.writes[12], std::make_pair(uint16_t{0x22C}, uint8_t{0}));
  EXPECT_EQ(rec.writes[13], std::make_pair(uint16_t{0x22C}, uint8_t{0}));
}

TEST(DmaPlay, TimeConstantsOfTheGamesRates) {
  const std::pair<int32_t, int> cases[] = {{7400, 121}, {8000, 131},  {11000, 166}, {20000, 206},
                                           {5410, 72},  {7200, 118},  {18000, 201},
                                           {3000, 0},   {0, 0},       {2000000, 255}};
  for (auto [rate_hz, tc] : cases) {
    SCOPED_TRACE(rate_hz);
    MachineRig rig("A220 D1");
    auto& rec = rig.Record();
    game::SoundDriver d = Driver(0x220, 1);
    int32_t segment = 0x2000, offset = 0, length = 100, rate = rate_hz;
    game::DmaPlay(*rig.machine, d, segment, offset, length, rate);
    ASSERT_EQ(rec.writes.size(), 14u);
    EXPECT_EQ(rec.writes[9].second, 0x40);
    EXPECT_EQ(rec.writes[10].second, tc);
  }
}

TEST(DmaPlay, ChannelAbove3TouchesNothingAndSaysSoOnceOnStderr) {
  MachineRig rig("A220 D5");
  auto& rec = rig.Record();
  game::SoundDriver d = Driver(0x220, 5);
  testing::internal::CaptureStderr();
  int32_t segment = 0x2000, offset = 0, length = 100, rate = 8000;
  for (int i = 0; i < 3; ++i) game::DmaPlay(*rig.machine, d, segment, offset, length, rate);
  EXPECT_EQ(sound_test::CountOf(testing::internal::GetCapturedStderr(), kBadChannel), 1);
  EXPECT_EQ(length, 97);
  EXPECT_TRUE(rec.writes.empty());
  EXPECT_TRUE(rec.reads.empty());
  EXPECT_EQ(sound_test::CountOf(rig.FinishTrace(), kBadChannel), 3);
}

bool IsDmaPort(uint16_t port) { return port <= 0x0F || (port >= 0x81 && port <= 0x87); }

TEST(Driver, NoCardTouchesNoCardPort) {
  for (int base : {0, 0x2, 0x0F}) {
    SCOPED_TRACE(base);
    MachineRig rig(std::nullopt);
    auto& rec = rig.Record();
    game::SoundDriver d = Driver(base, 0);
    game::SetMasterVolume(*rig.machine, d, 6, 6);
    game::SetSpeaker(*rig.machine, d, 1);
    game::DspWrite(*rig.machine, d, 0xD1);
    int32_t segment = 0x2000, offset = 0, length = 100, rate = 8000;
    game::DmaPlay(*rig.machine, d, segment, offset, length, rate);
    EXPECT_EQ(length, 99);
    EXPECT_TRUE(rec.reads.empty());
    EXPECT_EQ(rec.writes.size(), 9u);  // the DMA controller's part of DmaPlay
    for (auto [port, value] : rec.writes) EXPECT_TRUE(IsDmaPort(port)) << std::hex << port;
  }
}

TEST(Driver, DspWriteWaitsForTheBusyBitAFiniteNumberOfReads) {
  MachineRig rig("A220 D1");
  auto& rec = rig.Record();
  rec.answer = 0xFF;  // a card stuck busy
  game::SoundDriver d = Driver(0x220, 1);
  game::DspWrite(*rig.machine, d, 0xD1);
  EXPECT_EQ(rec.reads.size(), 65536u);
  EXPECT_EQ(rec.writes, (Writes{{0x22C, 0xD1}}));
  rec.reads.clear();
  rec.writes.clear();
  rec.answer = 0x7F;
  game::DspWrite(*rig.machine, d, 0x40);
  EXPECT_EQ(rec.reads, (std::vector<uint16_t>{0x22C}));
  EXPECT_EQ(rec.writes, (Writes{{0x22C, 0x40}}));
}

TEST(Driver, SpeakerAndMasterVolumeWrites) {
  MachineRig rig("A240 D1");
  auto& rec = rig.Record();
  game::SoundDriver d = Driver(0x240, 1);
  game::SetSpeaker(*rig.machine, d, 1);
  game::SetSpeaker(*rig.machine, d, 0);
  game::SetSpeaker(*rig.machine, d, -3);
  game::SetMasterVolume(*rig.machine, d, 6, 6);
  game::SetMasterVolume(*rig.machine, d, 11, 1);  // right, left
  game::SetMasterVolume(*rig.machine, d, 0, 20);  // (20 x 16) AND FFh
  const Writes want = {{0x24C, 0xD1}, {0x24C, 0xD3}, {0x24C, 0xD1}, {0x244, 0x22}, {0x245, 0x66},
                       {0x244, 0x22}, {0x245, 0x1B}, {0x244, 0x22}, {0x245, 0x40}};
  EXPECT_EQ(rec.writes, want);
}

}  // namespace
