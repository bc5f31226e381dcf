// The rules over several files that --check applies (sprites/look_rules.h): each
// holds for the generated set and catches a fixture that breaks it.
#include "sprites/look_rules.h"

#include <gtest/gtest.h>

#include "core/readers.h"
#include "sprite_set.h"
#include "sprites/hero_files.h"
#include "sprites/sprite_limits.h"

namespace sprites_test {
namespace {

using assets::Image;
using namespace assets::sprites;

Image Solid(int w, int h, uint8_t c) {
  return {w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h, c)};
}

// The generated bakery picture.
const Image& Bakery() {
  static const Image bakery = [] {
    for (const assets::Entry& entry : assets::Manifest()) {
      if (entry.name != "dane/tlo.pcx") continue;
      std::string error;
      return *assets::DecodePcx(entry.make(), &error);
    }
    return Image{};
  }();
  return bakery;
}

// A copy of the cockroach sheet with one picture replaced.
std::vector<uint8_t> SheetWith(uint32_t offset, const Image& picture) {
  const Made& sheet = Find("dane/karaluch.ani");
  std::vector<assets::FrameAt> frames;
  for (size_t i = 0; i < sheet.entry.frames.size(); ++i) {
    const uint32_t at = sheet.entry.frames[i].offset;
    frames.push_back({at, at == offset ? picture : FrameOf(sheet, i)});
  }
  return assets::EncodeMemoryImage(frames);
}

std::vector<std::string> Apply(const std::string& what, const assets::FileSet& files) {
  for (const assets::SetRule& rule : assets::SetRules()) {
    if (rule.what == what) return rule.check(files);
  }
  ADD_FAILURE() << "no rule " << what;
  return {};
}

TEST(LookRules, TheGeneratedSetKeepsEveryRule) {
  assets::FileSet files;
  for (const Made& m : SpriteSet()) files.emplace(m.entry.name, m.bytes);
  for (const assets::Entry& entry : assets::Manifest()) {
    if (entry.name == "dane/tlo.pcx") files.emplace(entry.name, entry.make());
  }
  for (const assets::SetRule& rule : assets::SetRules()) {
    for (const std::string& name : rule.files) ASSERT_TRUE(files.count(name)) << name;
    EXPECT_EQ(rule.check(files), std::vector<std::string>{}) << rule.what;
  }
}

TEST(LookRules, TheCockroachStandsOutOfTheBoards) {
  const Image roach = FrameOf(Find("dane/karaluch.ani"), 0);
  EXPECT_GE(RoachContrast(roach, Bakery()), kRoachContrast);
  // The old body's brown (114,56,0), a little darker than the boards: refused.
  Image dull = roach;
  for (uint8_t& c : dull.pixels)
    if (c != assets::kTransparent) c = 69;
  EXPECT_LT(RoachContrast(dull, Bakery()), kRoachContrast);
  assets::FileSet files;
  files.emplace("dane/karaluch.ani", SheetWith(kRoachWalkB, dull));
  files.emplace("dane/tlo.pcx", assets::EncodePcx(Bakery()));
  EXPECT_EQ(Apply("the cockroach on the bakery's floor", files).size(), 1u);
}

TEST(LookRules, FeetAreTheShoesSoles) {
  Image frame = Solid(30, 111, assets::kTransparent);
  for (int x = 2; x < 12; ++x)
    for (int y = 104; y <= 109; ++y) frame.at(x, y) = 63;  // a shoe on the ground
  for (int x = 15; x < 27; ++x)
    for (int y = 96; y <= 101; ++y) frame.at(x, y) = 63;  // one lifted
  frame.at(20, 30) = 63;                                  // too small, too high
  const std::vector<Foot> feet = Feet(frame);
  ASSERT_EQ(feet.size(), 2u);
  EXPECT_DOUBLE_EQ(feet[0].x, 20.5);
  EXPECT_DOUBLE_EQ(feet[0].y, 101);
  EXPECT_DOUBLE_EQ(feet[1].x, 6.5);
  EXPECT_DOUBLE_EQ(feet[1].y, 109);
}

TEST(LookRules, APlantedFootMayNotSlide) {
  for (const WalkStride& stride : WalkStrides()) {
    std::array<Image, 3> first, second;
    for (size_t k = 0; k < 3; ++k) {
      first[k] = FrameOf(Find(stride.first), k);
      second[k] = FrameOf(Find(stride.second), k);
    }
    EXPECT_LE(WorstSlip(first, second, stride.dx, stride.dy), kMaxSlip) << stride.first;
    // Feet that keep their place in the block skate with the hero, a step a phase.
    const std::array<Image, 3> same = {first[0], first[0], first[0]};
    EXPECT_GE(WorstSlip(same, same, stride.dx, stride.dy), 10) << stride.first;
  }
  EXPECT_EQ(WalkStrides().size(), 16u);
}

TEST(LookRules, OnlyTheThreadShowsOfTheDanglerInTheBackRoom) {
  const Made& sheet = Find("dane/karaluch.ani");
  const Image dangler = FrameOf(sheet, sheet.entry.frames.size() - 1);
  EXPECT_EQ(DanglerPixelsBelowTheThread(dangler), 0);
  Image legs = Solid(43, 48, assets::kTransparent);
  legs.at(kDanglerThreadColumn, 45) = 3;  // the thread may run on
  EXPECT_EQ(DanglerPixelsBelowTheThread(legs), 0);
  legs.at(5, 40) = 2;
  legs.at(30, 47) = 2;
  EXPECT_EQ(DanglerPixelsBelowTheThread(legs), 2);
  assets::FileSet files;
  files.emplace("dane/karaluch.ani", SheetWith(kDangler, legs));
  EXPECT_EQ(Apply("the dangler in the back room", files).size(), 1u);
}

}  // namespace
}  // namespace sprites_test
