// The generated sprite set against what the game does with each frame: the checker's
// rules, where the frames are drawn and erased, and how they line up in play.
#include "sprite_set.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/check.h"
#include "core/render.h"

namespace sprites_test {
namespace {

using assets::Image;
using assets::OpaqueExtent;

TEST(SpriteSet, EveryFilePassesTheChecker) {
  for (const Made& m : SpriteSet()) {
    EXPECT_EQ(assets::CheckFile(m.entry, m.bytes), std::vector<std::string>{}) << m.entry.name;
  }
}

// A frame one pixel larger than the place it is drawn allows is refused by --check.
TEST(SpriteSet, TheRulesRefuseAFrameTooLargeForWhereItIsDrawn) {
  struct Case {
    const char* file;
    size_t frame;
    int width, height;
  };
  const Case cases[] = {
      {"dane/kuchasz4.ani", 1, 76, 100},  // past the bakery floor's right edge
      {"dane/kuchasz5.ani", 2, 60, 130},  // past the floor's lower edge
      {"dane/kuchasz3.ani", 0, 64, 100},  // walking left into the passage
      {"dane/kuchasz1.ani", 0, 60, 122},  // walking right into the bakery
      {"dane/kuchas19.ani", 1, 112, 90},  // swung out, back room's floor ends
      {"dane/kuchas21.ani", 1, 60, 160},  // swung out towards the viewer
      {"dane/karaluch.ani", 0, 57, 40},   // scaled when squashed
      {"dane/bula.obr", 0, 25, 20},       // six icons 24 pixels apart
      {"dane/INTRO.ani", 0, 155, 35},     // the first picture's room
  };
  for (const Case& c : cases) {
    const Made& m = Find(c.file);
    std::vector<assets::FrameAt> frames;
    for (size_t i = 0; i < m.entry.frames.size(); ++i) {
      Image image = FrameOf(m, i);
      if (i == c.frame) {
        image.width = c.width;
        image.height = c.height;
        image.pixels.assign(static_cast<size_t>(c.width) * c.height, 10);
      }
      frames.push_back({m.entry.frames[i].offset, image});
    }
    EXPECT_FALSE(assets::CheckFile(m.entry, assets::EncodeMemoryImage(frames)).empty()) << c.file;
  }
}

TEST(SpriteSet, NoFrameUsesAReservedColour) {
  for (const Made& m : SpriteSet()) {
    for (size_t i = 0; i < m.entry.frames.size(); ++i) {
      const Image image = FrameOf(m, i);
      int reserved = 0;
      for (uint8_t c : image.pixels) reserved += (c >= 161 && c <= 250) || c >= 252;
      EXPECT_EQ(reserved, 0) << m.entry.name << " frame " << i;
    }
  }
}

// The frames are cleaned up as a pixel artist would: no pixel stands alone, no speck
// of colour sits in a flat area.
TEST(SpriteSet, NoFrameHasStrayPixels) {
  for (const Made& m : SpriteSet()) {
    if (!m.entry.sprite) continue;
    for (size_t i = 0; i < m.entry.frames.size(); ++i) {
      EXPECT_EQ(assets::StrayPixels(FrameOf(m, i)), 0) << m.entry.name << " frame " << i;
    }
  }
}

bool IsWalkFile(const Made& m) { return m.entry.what.find("walking") != std::string::npos; }
bool Facing(const Made& m, const char* way) {
  return m.entry.what.find(std::string("walking ") + way) != std::string::npos;
}

// The passage walks draw frame A 20 pixels higher over a patch of the passage: the
// figure must stay on the patch.
TEST(SpriteSet, PassageWalkFramesStayOnThePatches) {
  int left = 0, right = 0;
  for (const Made& m : SpriteSet()) {
    if (!IsWalkFile(m)) continue;
    const auto e = OpaqueExtent(FrameOf(m, 0));
    if (Facing(m, "left")) {
      ++left;
      EXPECT_LE(e.x1, 277 - 215) << m.entry.name;  // from x 215, patch to 277
    }
    if (Facing(m, "right")) {
      ++right;
      EXPECT_GE(e.x0, 337 - 335) << m.entry.name;  // from x 335, patch from 337
      EXPECT_LE(e.y1, 300 - 180) << m.entry.name;  // from y 180, patch to 300
    }
  }
  EXPECT_EQ(left, 8);
  EXPECT_EQ(right, 8);
}

// Every walking frame stands on the same ground and keeps its body in one place, so the
// hero neither hops nor slides as the frames and files change.
TEST(SpriteSet, WalkFramesShareTheirGroundAndBody) {
  for (const Made& m : SpriteSet()) {
    if (!IsWalkFile(m)) continue;
    for (size_t i = 0; i < 3; ++i) {
      const Image image = FrameOf(m, i);
      const auto e = OpaqueExtent(image);
      EXPECT_GE(e.y1, 106) << m.entry.name << " frame " << i;
      EXPECT_LE(e.y1, 110) << m.entry.name << " frame " << i;
      // The cap's top row: its middle is the body's column.
      int sum = 0, count = 0;
      for (int x = 0; x < image.width; ++x) {
        if (image.at(x, e.y0) != assets::kTransparent) sum += x, ++count;
      }
      const double centre = static_cast<double>(sum) / count;
      const double expected = Facing(m, "right") ? 27 : Facing(m, "left") ? 32 : 30;
      EXPECT_NEAR(centre, expected, 3.0) << m.entry.name << " frame " << i;
    }
  }
}

// The two files of a stride are its two halves: all six frames differ.
TEST(SpriteSet, TheSixFramesOfAStrideAllDiffer) {
  const std::pair<const char*, const char*> strides[] = {
      {"dane/kuchasz1.ani", "dane/kuchasz.ani"},  {"dane/kuchasz3.ani", "dane/kuchasz2.ani"},
      {"dane/kuchasz4.ani", "dane/kuchasz5.ani"}, {"dane/kuchasz7.ani", "dane/kuchasz6.ani"},
      {"dane/kuchas12.ani", "dane/kuchas11.ani"}, {"dane/kuchas43.ani", "dane/kuchas42.ani"},
      {"dane/kuchas35.ani", "dane/kuchas34.ani"}, {"dane/kuchas49.ani", "dane/kuchas48.ani"},
  };
  for (const auto& [first, second] : strides) {
    std::vector<std::vector<uint8_t>> frames;
    for (const char* file : {first, second}) {
      for (size_t i = 0; i < 3; ++i) frames.push_back(FrameOf(Find(file), i).pixels);
    }
    for (size_t a = 0; a < frames.size(); ++a) {
      for (size_t b = a + 1; b < frames.size(); ++b) {
        EXPECT_NE(frames[a], frames[b])
            << first << " / " << second << ": frames " << a << ", " << b;
      }
    }
  }
}

// Wherever the game draws a hero frame, its figure lies on the background that the step
// restores: in the bakery the floor rectangles (x 240..559, y 175..458), in the back
// room its floor patch (x 97..410 from y 180; below y 347 the clip cuts it off).
TEST(SpriteSet, EveryHeroFrameLiesOnTheRestoredFloorWhereverItIsDrawn) {
  struct Room {
    int x_min, x_max, y_min, y_max;           // the hero's bounds
    int left, right, top, bottom;             // the restored area
    int sweep_right_below, sweep_left_above;  // sprite x limits of the swung-out broom
  };
  const Room rooms[] = {{-150, 85, -120, 30, 240, 559, 175, 458, 450, 290},
                        {-280, -70, -120, 20, 97, 410, 180, 100000, 310, 150}};
  for (const Room& room : rooms) {
    for (const Made& m : SpriteSet()) {
      if (m.entry.bank != assets::BankId::Large || !m.entry.sprite) continue;
      const bool sweep = m.entry.what.find("sweeping") != std::string::npos;
      for (size_t i = 0; i < m.entry.frames.size(); ++i) {
        const auto e = OpaqueExtent(FrameOf(m, i));
        for (int hx = room.x_min; hx <= room.x_max; hx += 10) {
          for (int hy = room.y_min; hy <= room.y_max; hy += 10) {
            int x = hx + 400;
            const int y = hy + 300;
            if (sweep) {
              const bool right = m.entry.name == "dane/kuchas19.ani";
              const bool left = m.entry.name == "dane/kuchas20.ani";
              const bool down = m.entry.name == "dane/kuchas21.ani";
              if (i == 1) {  // only drawn where the broom swings out
                if (right && x >= room.sweep_right_below) continue;
                if (left && x <= room.sweep_left_above) continue;
                if (down && y >= 310) continue;
                if (left) x -= 50;
              } else {
                // Frame 1 is also drawn 5 pixels left in the first step facing down or up.
                if (!right && !left) {
                  const auto shifted = e.x0 + x - 5;
                  EXPECT_GE(shifted, room.left) << m.entry.name;
                }
              }
            }
            const bool inside = x + e.x0 >= room.left && x + e.x1 <= room.right &&
                                y + e.y0 >= room.top && y + e.y1 <= room.bottom;
            ASSERT_TRUE(inside) << m.entry.name << " frame " << i << " at (" << x << "," << y
                                << ")";
          }
        }
      }
    }
  }
}

// Squashed, walking picture A is rotated by any angle into 6000 bytes at 20000.
TEST(SpriteSet, TheCockroachRotatedByAnyAngleFitsTheScratchArea) {
  const Image roach = FrameOf(Find("dane/karaluch.ani"), 0);
  for (int degrees = 0; degrees < 360; ++degrees) {
    const double a = degrees * M_PI / 180;
    const double c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    const int w = static_cast<int>(std::ceil(roach.width * c + roach.height * s)) + 1;
    const int h = static_cast<int>(std::ceil(roach.width * s + roach.height * c)) + 1;
    EXPECT_LE(4 + w * h, 6000) << degrees;
  }
}

// The cockroach comes out of the crack and walks off from the same place: every picture
// of the sheet but the dangler has the same size.
TEST(SpriteSet, TheCockroachPicturesShareOneSize) {
  const Made& sheet = Find("dane/karaluch.ani");
  const Image walk = FrameOf(sheet, 0);
  for (size_t i = 1; i + 1 < sheet.entry.frames.size(); ++i) {
    const Image frame = FrameOf(sheet, i);
    EXPECT_EQ(frame.width, walk.width) << i;
    EXPECT_EQ(frame.height, walk.height) << i;
  }
}

TEST(SpriteSet, TheDanglerHangsFromTheThreadAtColumn21) {
  const Made& sheet = Find("dane/karaluch.ani");
  const Image dangler = FrameOf(sheet, sheet.entry.frames.size() - 1);
  EXPECT_LT(dangler.at(21, 0), 16);  // dark, like the thread the game draws
  EXPECT_EQ(dangler.at(0, 0), assets::kTransparent);
}

TEST(SpriteSet, TheIntroPicturesAreLetteringOnBlack) {
  const Made& intro = Find("dane/INTRO.ani");
  for (size_t i = 0; i < 2; ++i) {
    const Image picture = FrameOf(intro, i);
    EXPECT_EQ(picture.at(0, 0), 0);
    EXPECT_EQ(picture.at(picture.width - 1, picture.height - 1), 0);
    size_t lit = 0;
    for (uint8_t c : picture.pixels) lit += c != 0;
    EXPECT_GT(lit, picture.pixels.size() / 8) << i;
  }
}

}  // namespace
}  // namespace sprites_test
