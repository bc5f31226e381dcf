// The banks on a whole machine: allocated in its memory, loaded from its files, drawn
// by its kit, presented when the shown picture changes.
#include <algorithm>

#include "graphics/banks.h"
#include "kit_fixture.h"
#include "platform/host/host.h"
#include "platform/machine.h"
#include "platform/options.h"
#include "platform/stop.h"

namespace kit_test {
namespace {

class QuietHost : public host::CombinedHost {
 public:
  class NoAudio : public host::AudioOut {
   public:
    void Write(std::span<const int16_t>, int) override {}
  };
  uint64_t Ticks() override { return ticks; }
  double Seconds() override { return static_cast<double>(ticks) / 18.2; }
  void IdleUntilNextTick() override { ++ticks; }
  void PollEvents(std::vector<host::InputEvent>&) override {}
  bool PresentDue() override { return true; }
  void Present(const host::Frame& f) override {
    ++presented;
    last_corner = f.pixels[static_cast<size_t>(f.height - 1) * f.pitch + f.width - 1];
  }
  host::AudioOut& audio() override { return no_audio; }
  void ShowFatal(std::string_view) override {}

  uint64_t ticks = 0;
  int presented = 0;
  int last_corner = -1;
  NoAudio no_audio;
};

TEST(MachineBanksTest, AllocatedLoadedAndDrawn) {
  const auto dir = FreshDir();
  platform::Options options;
  options.headless = true;
  options.no_sound = true;
  options.seed = 1;
  options.dir = dir;
  QuietHost host;
  platform::Machine m(options, host);

  game::ImageBanks banks;
  game::AllocateBanks(m, banks);
  std::vector<std::pair<uint32_t, uint32_t>> spans = {
      {banks.SmallImageBank, game::kSmallBankBytes},
      {banks.MediumImageBank, game::kMediumBankBytes},
      {banks.LargeImageBank, game::kLargeBankBytes}};
  std::sort(spans.begin(), spans.end());
  for (size_t i = 0; i + 1 < spans.size(); ++i)
    EXPECT_LE(spans[i].first + spans[i].second, spans[i + 1].first);
  EXPECT_LE(spans.back().first + spans.back().second, dos::kMemoryBytes);

  // A 2 x 1 sprite, its first pixel transparent, loaded at the cheese's place.
  const std::vector<uint8_t> file = {0xFD, 0x12, 0x34, 0, 0, 6, 0, 1, 0, 0, 0, 60, 99};
  {
    std::ofstream out(dir / "dane" / "ser.obr", std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
  }
  game::LoadImageFile(m, banks, "dane/ser.obr", game::Bank::Small, 2600);
  kit::Kit& kit = m.kit();
  kit.SetMode640x480();
  kit.FillRect(1, 7, 0, 0, 639, 479);
  kit.PutSprite(1, 60, 638, 479, game::Frame(banks, game::Bank::Small, 2600));
  EXPECT_EQ(kit.Pixel(0, 638, 479), 7);
  EXPECT_EQ(kit.Pixel(0, 639, 479), 99);
  m.Timer();  // a poll: the machine presents the changed picture
  EXPECT_GE(host.presented, 1);
  EXPECT_EQ(host.last_corner, 99);
  EXPECT_THROW(game::LoadImageFile(m, banks, "dane/ser.obr", game::Bank::Small, 3720),
               platform::FatalError);
}

}  // namespace
}  // namespace kit_test
