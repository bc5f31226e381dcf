#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "core/assets.h"
#include "core/readers.h"

namespace assets {
namespace {

// The pictures of the generated set, decoded, by file name.
class Pictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const Entry& entry : Manifest()) {
      if (entry.kind != Kind::Pcx) continue;
      std::string error;
      auto image = DecodePcx(entry.make(), &error);
      ASSERT_TRUE(image) << entry.name << ": " << error;
      images_->emplace(entry.name, *image);
      positions_->emplace(entry.name, std::pair{entry.x, entry.y});
    }
  }
  static const Image& Get(const std::string& name) { return images_->at("dane/" + name); }
  static std::pair<int, int> At(const std::string& name) { return positions_->at("dane/" + name); }
  static inline std::map<std::string, Image>* images_ = new std::map<std::string, Image>;
  static inline std::map<std::string, std::pair<int, int>>* positions_ =
      new std::map<std::string, std::pair<int, int>>;
};

// Pixels of `piece` that differ from `room` under it: all of them, or only its border
// (where it meets the room; the screen's own edges are no seam).
int Mismatches(const Image& piece, int x, int y, const Image& room, bool border_only) {
  int count = 0;
  for (int j = 0; j < piece.height; ++j)
    for (int i = 0; i < piece.width; ++i) {
      const bool edge = (i == 0 && x > 0) || (j == 0 && y > 0) ||
                        (i == piece.width - 1 && x + i < room.width - 1) ||
                        (j == piece.height - 1 && y + j < room.height - 1);
      if (border_only && !edge) continue;
      count += piece.at(i, j) != room.at(x + i, y + j);
    }
  return count;
}

TEST_F(Pictures, PiecesLineUpWithTheirRoom) {
  struct Case {
    const char* piece;
    const char* room;
    bool whole;                  // the room itself shows this piece
    int x = -1, y = -1;          // where the game puts it, when not its showing position
    const char* over = nullptr;  // the picture it is drawn over, on the room
  };
  const std::vector<Case> cases = {
      {"piec.pcx", "tlo.pcx", true, 295, 171},
      {"piec1.pcx", "tlo.pcx", false, 295, 171},
      {"blok.pcx", "tlo.pcx", false},
      {"miotla1.pcx", "tlo.pcx", true},
      {"miotla.pcx", "tlo.pcx", false},
      {"BULKI1.pcx", "tlo.pcx", true},
      {"BULKI.pcx", "tlo.pcx", false},
      {"klijet.pcx", "tlo.pcx", false},
      {"klijet1.pcx", "tlo.pcx", false},
      {"klijet2.pcx", "tlo.pcx", false, -1, -1, "klijet.pcx"},
      {"klijet3.pcx", "tlo.pcx", false, -1, -1, "klijet.pcx"},
      {"wcia1.pcx", "tlo.pcx", false},
      {"wcia4.pcx", "tlo.pcx", false},
      {"wcio1.pcx", "tlo.pcx", false},
      {"wcio4.pcx", "tlo.pcx", false},
      {"NEW3.pcx", "tlo.pcx", false},
      {"mych.pcx", "tlo1.pcx", true},
      {"mych5.pcx", "tlo1.pcx", false},
      {"mych10.pcx", "tlo1.pcx", false},
      {"mycz.pcx", "tlo1.pcx", true},
      {"mycz3.pcx", "tlo1.pcx", false},
      {"mycz6.pcx", "tlo1.pcx", false},
      {"drzwi0.pcx", "tlo1.pcx", true},
  };
  for (const Case& c : cases) {
    auto [x, y] = At(c.piece);
    if (c.x >= 0) std::tie(x, y) = std::pair{c.x, c.y};
    Image room = Get(c.room);
    if (c.over) {
      const auto [ox, oy] = At(c.over);
      const Image& under = Get(c.over);
      for (int j = 0; j < under.height; ++j)
        for (int i = 0; i < under.width; ++i) room.at(ox + i, oy + j) = under.at(i, j);
    }
    EXPECT_EQ(Mismatches(Get(c.piece), x, y, room, !c.whole), 0) << c.piece;
  }
}

TEST_F(Pictures, StatesDifferWhereTheyShould) {
  // Each alternative really shows something else than the room.
  for (const char* name :
       {"piec1.pcx", "blok.pcx", "miotla.pcx", "BULKI.pcx", "klijet.pcx", "klijet2.pcx",
        "klijet3.pcx", "wcia1.pcx", "wcio4.pcx", "mych5.pcx", "mycz6.pcx"}) {
    const auto [x, y] = name == std::string("piec1.pcx") ? std::pair{295, 171} : At(name);
    const std::string room = name[0] == 'm' && name[1] == 'y' ? "tlo1.pcx" : "tlo.pcx";
    EXPECT_GT(Mismatches(Get(name), x, y, Get(room), false), 50) << name;
  }
}

TEST_F(Pictures, TheEmptyBasketHintUsesColour255) {
  const Image& empty = Get("BULKI.pcx");
  int hint = 0;
  for (uint8_t c : empty.pixels) hint += c == 255;
  EXPECT_GT(hint, 100);
}

TEST_F(Pictures, ReturnPicturesStayOnTheRestoredFloor) {
  // They become part of the floor rectangle (240,230)-(559,458).
  for (const char* name : {"wcia1.pcx", "wcia4.pcx", "wcio1.pcx", "wcio4.pcx"}) {
    const auto [x, y] = At(name);
    const Image& image = Get(name);
    EXPECT_GE(x, 240);
    EXPECT_GE(y, 230);
    EXPECT_LE(x + image.width - 1, 559) << name;
    EXPECT_LE(y + image.height - 1, 458) << name;
  }
}

}  // namespace
}  // namespace assets
