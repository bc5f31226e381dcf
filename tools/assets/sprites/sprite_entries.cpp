// The manifest entries of every memory-image file: the hero's frame files, the
// cockroach sheet, the roll, the cheese, the cake pictures and the intro pictures.
#include <functional>

#include "core/assets.h"
#include "sprites/creatures.h"
#include "sprites/hero_files.h"
#include "sprites/intro_pictures.h"
#include "sprites/objects.h"
#include "sprites/sprite_limits.h"

namespace assets {

namespace {

using sprites::HeroFileSpec;

struct FrameMaker {
  FrameRule rule;
  std::function<Image()> draw;
};

FrameMaker Frame(uint32_t offset, uint32_t room, int max_width, int max_height,
                 const std::string& what, std::function<Image()> draw) {
  FrameMaker f;
  f.rule.offset = offset;
  f.rule.room = room;
  f.rule.max_width = max_width;
  f.rule.max_height = max_height;
  f.rule.what = what;
  f.draw = std::move(draw);
  return f;
}

Entry MemoryImageEntry(const std::string& name, const std::string& what, BankId bank,
                       uint32_t load_offset, uint32_t bank_bytes, std::vector<FrameMaker> frames,
                       bool sprite = true) {
  Entry e;
  e.name = name;
  e.kind = Kind::MemoryImage;
  e.what = what;
  e.bank = bank;
  e.load_offset = load_offset;
  e.bank_room = bank_bytes - load_offset;
  e.sprite = sprite;
  for (const FrameMaker& f : frames) {
    // The checker and the sheet read a frame at its offset within the file's data,
    // which is its bank offset less the load offset (they differ only for the cheese).
    FrameRule rule = f.rule;
    rule.offset -= load_offset;
    e.frames.push_back(rule);
  }
  e.make = [frames, load_offset] {
    std::vector<FrameAt> at;
    for (const FrameMaker& f : frames) at.push_back({f.rule.offset - load_offset, f.draw()});
    return EncodeMemoryImage(at);
  };
  return e;
}

Entry HeroEntry(const HeroFileSpec& file) {
  std::vector<FrameMaker> frames;
  for (size_t i = 0; i < file.frames.size(); ++i) {
    const sprites::HeroFrameSpec& s = file.frames[i];
    frames.push_back(Frame(sprites::kHeroFrameOffsets[i], sprites::kHeroFrameRooms[i], s.max_width,
                           s.max_height, s.what, [s] {
                             return sprites::HeroFrame(s.pose, s.width, s.height, s.centre, s.mirror);
                           }));
  }
  return MemoryImageEntry(file.name, "the baker " + file.what, BankId::Large, 0,
                          sprites::kLargeBankBytes, frames);
}

}  // namespace

void AddSpriteEntries(std::vector<Entry>& out) {
  for (const HeroFileSpec& file : sprites::HeroFiles()) out.push_back(HeroEntry(file));

  using namespace sprites;
  auto roach = [](uint32_t offset, const std::string& what, std::function<Image()> draw) {
    return Frame(offset, kRoachFrameRoom, kRoachMaxWidth, kRoachMaxHeight, what, draw);
  };
  out.push_back(MemoryImageEntry(
      "dane/karaluch.ani", "the cockroach's frames and the dangler", BankId::Medium, 0,
      kMediumBankBytes,
      {roach(kRoachWalkA, "cockroach walking, legs of one side forward (also spun when squashed)",
             [] { return RoachWalk(0); }),
       roach(kRoachStage4, "coming out: almost all of it out of the crack", [] { return RoachEmerging(4); }),
       roach(kRoachStage3, "coming out: head and front legs out of the crack", [] { return RoachEmerging(3); }),
       roach(kRoachStage2, "coming out: head and antennae over the crack", [] { return RoachEmerging(2); }),
       roach(kRoachStage1, "coming out: antennae feeling out of a crack in the floor",
             [] { return RoachEmerging(1); }),
       roach(kRoachWalkB, "cockroach walking, legs of the other side forward", [] { return RoachWalk(1); }),
       Frame(kDangler, kDanglerRoom, kDanglerMaxWidth, 0,
             "the dangler, a spider hanging from its thread (met at column 21 of its top row)",
             [] { return Dangler(); })}));

  out.push_back(MemoryImageEntry(
      "dane/bula.obr", "the bread roll: strip icon, menu mark and thrown roll", BankId::Small, 0,
      kSmallBankBytes,
      {Frame(0, kRollRoom, kRollMaxWidth, kRollMaxHeight, "a golden bread roll", [] { return RollIcon(); })}));
  out.push_back(MemoryImageEntry(
      "dane/ser.obr", "the cheese the mice throw", BankId::Small, kCheeseOffset, kSmallBankBytes,
      {Frame(kCheeseOffset, kCheeseRoom, 0, 0, "a wedge of yellow cheese with holes", [] { return Cheese(); })}));
  for (const CakePicture& cake : CakePictures()) {
    out.push_back(MemoryImageEntry(cake.name, cake.what, BankId::Small, 0, kSmallBankBytes,
                                   {Frame(0, kRollRoom, 0, 0, cake.what, cake.draw)}));
  }

  out.push_back(MemoryImageEntry(
      "dane/INTRO.ani", "the intro's two pictures, opaque on black", BankId::Large, 0,
      kLargeBankBytes,
      {Frame(0, kIntroSecond, 154, 35, "the title \"Piekarnia\" in golden bakery lettering",
             [] { return IntroTitle(); }),
       Frame(kIntroSecond, kLargeBankBytes - kIntroSecond, 315, 35,
             "the line \"gra zręcznościowa\" between two rolls", [] { return IntroSubtitle(); })},
      false));
}

}  // namespace assets
