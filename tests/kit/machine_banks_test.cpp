// The banks on a whole machine: allocated in its memory, loaded from its files, drawn
// by its kit, presented when the shown picture changes.
#include <algorithm>

#include "graphics/banks.h"
#include "kit_fixture.h"
#include "platform/host/host.h"
#include "platform/machine.h"
#include "platform/options.h"
#include "platform/stop.h"
#include "scripted_host.h"

namespace kit_test {
namespace {

TEST(MachineBanksTest, AllocatedLoadedAndDrawn) {
  const support::RunDir run;
  const auto dir = Prepared(run);
  platform::Options options;
  options.headless = true;
  options.no_sound = true;
  options.seed = 1;
  options.dir = dir;
  support::ScriptedHost host;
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
  run.Write("dane/ser.obr", std::string(file.begin(), file.end()));
  game::LoadImageFile(m, banks, "dane/ser.obr", game::Bank::Small, 2600);
  kit::Kit& kit = m.kit();
  kit.SetMode640x480();
  kit.FillRect(1, 7, 0, 0, 639, 479);
  kit.PutSprite(1, 60, 638, 479, game::Frame(banks, game::Bank::Small, 2600));
  EXPECT_EQ(kit.Pixel(0, 638, 479), 7);
  EXPECT_EQ(kit.Pixel(0, 639, 479), 99);
  m.Timer();  // a poll: the machine presents the changed picture
  EXPECT_GE(host.presents, 1);
  ASSERT_EQ(host.last_frame.size(), 640u * 480u);
  EXPECT_EQ(host.last_frame.back(), 99);
  EXPECT_THROW(game::LoadImageFile(m, banks, "dane/ser.obr", game::Bank::Small, 3720),
               platform::FatalError);
}

}  // namespace
}  // namespace kit_test
