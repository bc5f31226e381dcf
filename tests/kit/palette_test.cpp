// The game palette as the kit's DAC receives it.
#include "graphics/palette.h"

#include "kit_fixture.h"

namespace kit_test {
namespace {

using PaletteTest = KitTest;

std::array<int, 3> Colour(const kit::Kit& k, int c) {
  return {k.dac()[3 * c], k.dac()[3 * c + 1], k.dac()[3 * c + 2]};
}

TEST_F(PaletteTest, RampsAndBoundaries) {
  std::array<uint8_t, 768> marker{};
  marker[0] = 11, marker[1] = 22, marker[2] = 33;
  kit_.SetPaletteRange(marker.data(), 0, 0);
  game::Palettes p;
  game::BuildGamePalette(kit_, p);
  for (int k = 1; k <= 255; ++k) {
    std::array<int, 3> want;
    if (k <= 60)
      want = {k, k, k};
    else if (k <= 100)
      want = {k - 41, 10 + (k - 61) / 2, 0};
    else if (k == 101)
      want = {63, 63, 0};
    else if (k <= 160)
      want = {63, 164 - k, 0};
    else if (k <= 250)
      want = {0, 0, 0};
    else
      want = {47, 47, 47};
    EXPECT_EQ(Colour(kit_, k), want) << k;
    EXPECT_EQ((std::array<int, 3>{p.GamePalette[3 * k], p.GamePalette[3 * k + 1],
                                  p.GamePalette[3 * k + 2]}),
              want);
  }
  EXPECT_EQ(Colour(kit_, 0), (std::array<int, 3>{11, 22, 33}));  // colour 0 is not loaded
  EXPECT_EQ(Colour(kit_, 61), (std::array<int, 3>{20, 10, 0}));
  EXPECT_EQ(Colour(kit_, 63), (std::array<int, 3>{22, 11, 0}));
  EXPECT_EQ(Colour(kit_, 100), (std::array<int, 3>{59, 29, 0}));
  EXPECT_EQ(Colour(kit_, 160), (std::array<int, 3>{63, 4, 0}));
  EXPECT_EQ(Colour(kit_, 161), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(Colour(kit_, 253), (std::array<int, 3>{47, 47, 47}));
}

TEST_F(PaletteTest, SecondCallGivesTheSamePaletteAndUndoesThePulse) {
  game::Palettes p;
  game::BuildGamePalette(kit_, p);
  const auto first = kit_.dac();
  p.PulsePalette[3 * 255] = 63;
  kit_.SetPaletteRange(p.PulsePalette.data(), 252, 255);
  EXPECT_NE(kit_.dac(), first);
  kit_.SetMode640x480();
  game::BuildGamePalette(kit_, p);
  EXPECT_EQ(kit_.dac(), first);
  EXPECT_EQ(p.PulsePalette[3 * 255], 63);  // the pulse colours are not the builder's
}

}  // namespace
}  // namespace kit_test
