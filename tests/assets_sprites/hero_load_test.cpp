// Every hero file goes through the game's loader into the large bank, and each frame's
// block, read back from the bank, ends before the next frame begins.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "graphics/image_file.h"
#include "platform/dos/files.h"
#include "platform/dos/memory.h"
#include "platform/trace.h"
#include "run_dir.h"
#include "sprite_set.h"

namespace sprites_test {
namespace {

// The hero files the game loads: kuchasz, kuchasz1-9, kuchas10-25, 34-50, 52-56.
std::set<std::string> HeroNames() {
  std::set<std::string> names = {"dane/kuchasz.ani"};
  auto add = [&](int from, int to) {
    for (int n = from; n <= to; ++n) {
      names.insert(n < 10 ? "dane/kuchasz" + std::to_string(n) + ".ani"
                          : "dane/kuchas" + std::to_string(n) + ".ani");
    }
  };
  add(1, 25);
  add(34, 50);
  add(52, 56);
  return names;
}

bool IsSweep(const std::string& name) {
  return name >= "dane/kuchas19.ani" && name <= "dane/kuchas22.ani";
}

TEST(HeroFiles, TheSetHoldsExactlyTheFilesTheGameLoads) {
  std::set<std::string> made;
  for (const Made& m : SpriteSet()) {
    if (m.entry.bank == assets::BankId::Large && m.entry.sprite) made.insert(m.entry.name);
  }
  EXPECT_EQ(made, HeroNames());
  EXPECT_EQ(made.size(), 48u);
}

TEST(HeroFiles, EachLoadsIntoTheLargeBankWithItsFramesInsideTheirRooms) {
  const support::RunDir run("sprites-load");
  const auto& dir = run.path();
  std::filesystem::create_directories(dir / "dane");
  for (const std::string& name : HeroNames()) {
    const Made& m = Find(name);
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(m.bytes.data()), static_cast<std::streamsize>(m.bytes.size()));
  }
  dos::Files files(dir);
  dos::Memory memory;
  platform::Trace trace;
  game::ImageBanks banks;
  banks.LargeImageBank = memory.Allocate(game::kLargeBankBytes);
  const uint32_t offsets[] = {0, 9300, 20600, game::kLargeBankBytes};
  for (const std::string& name : HeroNames()) {
    SCOPED_TRACE(name);
    uint8_t* bank = memory.data() + banks.LargeImageBank;
    std::fill(bank, bank + game::kLargeBankBytes, 0xEE);
    ASSERT_NO_THROW(game::LoadImageInto(files, memory, trace, banks, name, game::Bank::Large, 0));
    const int frames = IsSweep(name) ? 2 : 3;
    for (int f = 0; f < frames; ++f) {
      const uint8_t* block = bank + offsets[f];
      const uint32_t width = (block[0] | block[1] << 8) + 1u, height = (block[2] | block[3] << 8) + 1u;
      EXPECT_GE(width, 8u) << "frame " << f;
      EXPECT_GE(height, 8u) << "frame " << f;
      EXPECT_LE(offsets[f] + 4 + width * height, offsets[f + 1]) << "frame " << f;
    }
  }
}

}  // namespace
}  // namespace sprites_test
