// Loading memory-image files into the banks, and the bank references.
#include "graphics/image_file.h"
#include "kit_fixture.h"
#include "platform/stop.h"

namespace kit_test {
namespace {

class BanksTest : public KitTest {
 protected:
  BanksTest() {
    banks_.SmallImageBank = memory_.Allocate(game::kSmallBankBytes);
    banks_.MediumImageBank = memory_.Allocate(game::kMediumBankBytes);
    banks_.LargeImageBank = memory_.Allocate(game::kLargeBankBytes);
  }

  std::vector<uint8_t> ImageFile(const std::vector<uint8_t>& data, uint8_t marker = 0xFD) {
    const auto n = data.size();
    std::vector<uint8_t> f = {marker,
                              0x00,
                              0xA0,
                              0x34,
                              0x12,
                              static_cast<uint8_t>(n & 0xFF),
                              static_cast<uint8_t>(n >> 8)};
    f.resize(7 + n);
    std::copy(data.begin(), data.end(), f.begin() + 7);
    return f;
  }

  std::string LoadError(const std::string& name, game::Bank bank, uint32_t offset) {
    try {
      game::LoadImageInto(files_, memory_, trace_, banks_, name, bank, offset);
    } catch (const platform::FatalError& e) {
      return e.what();
    }
    return "";
  }

  game::ImageBanks banks_;
};

TEST_F(BanksTest, CopiesTheDataAtTheOffsetAndNothingElse) {
  WriteFile("dane/ser.obr", ImageFile({1, 2, 3}));
  uint8_t* small = memory_.data() + banks_.SmallImageBank;
  std::fill(small, small + game::kSmallBankBytes, 0xEE);
  EXPECT_EQ(LoadError("dane/ser.obr", game::Bank::Small, 2600), "");
  EXPECT_EQ(small[2599], 0xEE);
  EXPECT_EQ(small[2600], 1);
  EXPECT_EQ(small[2602], 3);
  EXPECT_EQ(small[2603], 0xEE);
}

TEST_F(BanksTest, DataRunningPastTheBankIsRefused) {
  const uint32_t room = game::kMediumBankBytes - 20000;
  WriteFile("dane/fits.ani", ImageFile(std::vector<uint8_t>(room, 5)));
  WriteFile("dane/over.ani", ImageFile(std::vector<uint8_t>(room + 1, 6)));
  EXPECT_EQ(LoadError("dane/fits.ani", game::Bank::Medium, 20000), "");
  uint8_t* large = memory_.data() + banks_.LargeImageBank;
  large[0] = 0x77;
  const std::string e = LoadError("dane/over.ani", game::Bank::Medium, 20000);
  EXPECT_NE(e.find("dane/over.ani"), std::string::npos) << e;
  EXPECT_NE(e.find("12003"), std::string::npos) << e;
  EXPECT_NE(e.find("32002"), std::string::npos) << e;
  EXPECT_EQ(memory_.data()[banks_.MediumImageBank + 20000], 5);  // the bank as it was
  EXPECT_EQ(large[0], 0x77);
  EXPECT_NE(LoadError("dane/fits.ani", game::Bank::Small, 5000), "");  // offset past the bank
}

TEST_F(BanksTest, MissingShortOrUnmarkedFilesAreFatal) {
  WriteFile("dane/bad.obr", ImageFile({1, 2}, 0xFC));
  auto truncated = ImageFile({1, 2, 3, 4});
  truncated.pop_back();
  WriteFile("dane/cut.obr", truncated);
  WriteFile("dane/tiny.obr", {0xFD, 0, 0});
  for (const char* name : {"dane/none.obr", "dane/bad.obr", "dane/cut.obr", "dane/tiny.obr"}) {
    const std::string e = LoadError(name, game::Bank::Small, 0);
    EXPECT_EQ(e.rfind(name, 0), 0u) << e;
  }
  EXPECT_NE(LoadError("dane/none.obr", game::Bank::Small, 0).find("not found"), std::string::npos);
}

TEST_F(BanksTest, FrameAndAreaReachTheEndOfTheirRoom) {
  const auto f = game::Frame(banks_, game::Bank::Medium, 13800);
  EXPECT_EQ(f.addr, banks_.MediumImageBank + 13800);
  EXPECT_EQ(f.limit, game::kMediumBankBytes - 13800);
  const auto a = game::Area(banks_, game::Bank::Medium, 20000, 26000);
  EXPECT_EQ(a.limit, 6000u);
  EXPECT_EQ(game::Area(banks_, game::Bank::Small, 2600, 99999).limit, game::kSmallBankBytes - 2600);
  EXPECT_EQ(game::Frame(banks_, game::Bank::Large, 70000).limit, 0u);
}

}  // namespace
}  // namespace kit_test
