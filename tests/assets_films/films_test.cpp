#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string_view>

#include "core/check.h"
#include "core/data_set.h"
#include "core/readers.h"
#include "core/text.h"
#include "films/player.h"
#include "films/scenes.h"
#include "run_dir.h"

namespace assets {
namespace {

bool IsFilmEntry(const std::string& name) {
  std::vector<Entry> films;
  AddFilmEntries(films);
  for (const Entry& film : films)
    if (film.name == name) return true;
  return false;
}

// The generated sequence pictures and the rooms they are shown on, decoded once.
class Films : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    AddFilmEntries(*films_);
    const std::vector<Entry> manifest = Manifest();
    *pictures_ = DecodePictures(manifest, MakeAll(manifest));
  }
  static const Entry& FilmEntry(const std::string& name) {
    for (const Entry& entry : *films_)
      if (entry.name == name) return entry;
    throw std::runtime_error("no entry " + name);
  }
  static inline std::vector<Entry>* films_ = new std::vector<Entry>;
  static inline PictureSet* pictures_ = new PictureSet;
};

TEST_F(Films, TheCheckerPassesTheGeneratedSequencePictures) {
  const support::RunDir run("films-test");
  const std::filesystem::path& dir = run.path();
  std::string error;
  ASSERT_TRUE(WriteDataSet(dir.string(), *films_, &error)) << error;
  const std::vector<std::string> problems = CheckDirectory(dir.string(), *films_);
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

TEST_F(Films, TheCheckerRejectsPicturesThatDoNotFitTheirPlace) {
  struct Case {
    const char* name;
    int width, height;
    bool fits;
  };
  // The key close-up keeps clear of the line at row 150; insets keep inside the screen;
  // the back mouse inside the restored floor; the door inside its frame.
  const std::vector<Case> cases = {
      {"dane/klucz9.pcx", 200, 100, true},  {"dane/klucz9.pcx", 200, 101, false},
      {"dane/klucz9.pcx", 201, 90, false},  {"dane/film7.pcx", 137, 74, true},
      {"dane/film7.pcx", 138, 74, false},   {"dane/film15.pcx", 173, 143, false},
      {"dane/film33.pcx", 213, 161, true},  {"dane/film33.pcx", 214, 161, false},
      {"dane/film23.pcx", 199, 159, false}, {"dane/KONIEC45.pcx", 291, 60, false},
      {"dane/mych4.pcx", 307, 159, true},   {"dane/mych4.pcx", 307, 160, false},
      {"dane/drzwi1.pcx", 83, 125, false},  {"dane/NEW5.pcx", 318, 316, true},
      {"dane/NEW5.pcx", 318, 317, false},   {"dane/d3.pcx", 273, 288, true},
      {"dane/d3.pcx", 274, 100, false},     {"dane/film2.pcx", 171, 200, false},
  };
  for (const Case& c : cases) {
    Image image{c.width, c.height,
                std::vector<uint8_t>(static_cast<size_t>(c.width) * c.height, 7)};
    const Entry entry = FilmEntry(c.name);
    StampText(image, entry.text);  // the size alone is tested here
    const std::vector<std::string> problems = CheckFile(entry, EncodePcx(image));
    EXPECT_EQ(problems.empty(), c.fits) << c.name << " " << c.width << "x" << c.height << ": "
                                        << (problems.empty() ? "" : problems.front());
  }
}

TEST_F(Films, EveryPictureTheScenesShowIsInTheSetAtThatPlaceAndMode) {
  // Kept for the whole test: `entry` points into it after the search loop.
  const std::vector<Entry> manifest = Manifest();
  std::set<std::string> shown;
  for (const Scene& scene : Scenes())
    for (const auto& step : scene.steps)
      for (const Action& action : step) {
        if (action.op != Action::Op::Show) continue;
        const Entry* entry = nullptr;
        for (const Entry& candidate : manifest)
          if (candidate.name == action.picture) entry = &candidate;
        ASSERT_NE(entry, nullptr) << scene.name << ": " << action.picture;
        EXPECT_EQ(entry->mode, scene.mode) << action.picture;
        EXPECT_EQ(std::pair(entry->x, entry->y), std::pair(action.x, action.y)) << action.picture;
        shown.insert(action.picture);
      }
  // And every sequence picture is shown by some scene.
  for (const Entry& entry : *films_) EXPECT_TRUE(shown.count(entry.name)) << entry.name;
  EXPECT_EQ(films_->size(), 16u + 8 + 4 + 18 + 7 + 14 + 13 + 11 + 7 + 3);
}

TEST_F(Films, TheSetListsThePicturesInPlayOrder) {
  std::vector<std::string> first_shown;
  std::set<std::string> seen;
  for (const Scene& scene : Scenes())
    for (const auto& step : scene.steps)
      for (const Action& action : step)
        if (action.op == Action::Op::Show && IsFilmEntry(action.picture) &&
            seen.insert(action.picture).second) {
          first_shown.push_back(action.picture);
        }
  std::vector<std::string> listed;
  for (const Entry& entry : *films_) listed.push_back(entry.name);
  EXPECT_EQ(listed, first_shown);
  // Not the order of the file numbers: the oven starts on NEW1, the ending on film10.
  EXPECT_EQ(listed[0], "dane/NEWb1.pcx");
  EXPECT_EQ(listed[1], "dane/NEWb0.pcx");
}

// Pixels where two screens differ, with the first one's place.
int Differences(const Image& a, const Image& b, std::string* where) {
  int count = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.at(x, y) != b.at(x, y) && count++ == 0) {
        *where = std::to_string(x) + "," + std::to_string(y);
      }
  return count;
}

TEST_F(Films, RoomScenesLeaveNoStalePixelsOnceTheGameRedraws) {
  // After the oven work and the back mouse's steps the game's own redraw must give back
  // the room exactly; the front mouse's last picture is its empty hole.
  for (const Scene& scene : Scenes()) {
    if (scene.mode != Mode::M640x480 || scene.name == "door") continue;
    const Playback playback = Play(scene, *pictures_);
    ASSERT_TRUE(playback.missing.empty()) << scene.name;
    std::string where;
    EXPECT_EQ(Differences(playback.after, playback.start, &where), 0) << scene.name << " " << where;
  }
}

TEST_F(Films, EveryStepChangesOnlyWhatTheGameRedraws) {
  // The door opens within its frame; nothing else of the back room changes.
  for (const Scene& scene : Scenes()) {
    if (scene.name != "door") continue;
    const Playback playback = Play(scene, *pictures_);
    const Image& open = playback.steps.back();
    for (int y = 0; y < open.height; ++y)
      for (int x = 0; x < open.width; ++x)
        if (x < 184 || x >= 266 || y < 97 || y >= 222) {
          ASSERT_EQ(open.at(x, y), playback.start.at(x, y)) << x << "," << y;
        }
    std::string where;
    EXPECT_GT(Differences(open, playback.start, &where), 2000);
  }
}

TEST_F(Films, EachFilmPictureCoversTheOneBeforeOrLiesInsideIt) {
  // A picture that only partly overlaps the one before would leave a stale edge.
  for (const Scene& scene : Scenes()) {
    if (scene.mode != Mode::M320x200) continue;
    const Action* before = nullptr;
    for (const auto& step : scene.steps)
      for (const Action& action : step) {
        if (action.op == Action::Op::Fill) before = nullptr;
        if (action.op != Action::Op::Show) continue;
        if (before) {
          const Image& a = pictures_->at(before->picture);
          const Image& b = pictures_->at(action.picture);
          const auto inside = [](int x0, int y0, const Image& p, int x1, int y1, const Image& q) {
            return x0 >= x1 && y0 >= y1 && x0 + p.width <= x1 + q.width &&
                   y0 + p.height <= y1 + q.height;
          };
          EXPECT_TRUE(inside(before->x, before->y, a, action.x, action.y, b) ||
                      inside(action.x, action.y, b, before->x, before->y, a))
              << scene.name << ": " << before->picture << " then " << action.picture;
        }
        before = &action;
      }
  }
}

TEST_F(Films, TheFramesOfASequenceAllDiffer) {
  for (const Scene& scene : Scenes()) {
    std::map<size_t, std::string> seen;  // by a hash of the pixels
    for (const auto& step : scene.steps)
      for (const Action& action : step) {
        if (action.op != Action::Op::Show || !IsFilmEntry(action.picture)) continue;
        const std::vector<uint8_t>& pixels = pictures_->at(action.picture).pixels;
        const size_t key = std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size()));
        const auto [it, fresh] = seen.emplace(key, action.picture);
        EXPECT_TRUE(fresh || it->second == action.picture)
            << scene.name << ": " << action.picture << " repeats " << it->second;
      }
  }
}

TEST_F(Films, TheRoomsAroundTheOvenWorkStayAsTheRoomPictureHasThem) {
  // The first and last oven pictures stay where no step redraws: rows above 171/175.
  for (const char* name : {"dane/NEW1.pcx", "dane/NEWb1.pcx", "dane/d1.pcx"}) {
    const Entry& entry = FilmEntry(name);
    const Image& picture = pictures_->at(name);
    const Image& room = pictures_->at("dane/tlo.pcx");
    int differ = 0;
    for (int j = 0; j < picture.height; ++j)
      for (int i = 0; i < picture.width; ++i) {
        const int x = entry.x + i, y = entry.y + j;
        const bool redrawn = (x >= 240 && x <= 559 && y >= 175 && y <= 458) ||
                             (x >= 295 && x <= 390 && y >= 171 && y <= 229);
        if (!redrawn) differ += picture.at(i, j) != room.at(x, y);
      }
    EXPECT_EQ(differ, 0) << name;
  }
}

}  // namespace
}  // namespace assets

namespace assets {
namespace {

TEST(Scenes, RunForAsManyStepsAsTheGamePlaysThem) {
  // The stories' lengths: 141 frames of the overrun ending, 168 of the final film, the
  // key's 14 pictures five times, 41 frames of the customer's story, 26 steps of the
  // first broom sequence and 15 of the empty-handed one, 30 of the door.
  const std::map<std::string, size_t> lengths = {
      {"overrun", 141},   {"finale", 168}, {"key", 70},          {"visit", 41},
      {"broom_oven", 26}, {"oven", 15},    {"oven_blocked", 15}, {"door", 30}};
  for (const Scene& scene : Scenes()) {
    auto it = lengths.find(scene.name);
    if (it != lengths.end()) {
      EXPECT_EQ(scene.steps.size(), it->second) << scene.name;
    }
  }
}

TEST(Scenes, TheEndTitlesBlinkElevenTimesBeforeTheLastFive) {
  for (const Scene& scene : Scenes()) {
    if (scene.name != "overrun" && scene.name != "finale") continue;
    std::vector<std::string> titles;
    for (const auto& step : scene.steps) {
      for (const Action& action : step) {
        if (action.op == Action::Op::Show && action.picture.rfind("dane/KONIEC", 0) == 0) {
          titles.push_back(action.picture.substr(5));
        }
      }
    }
    std::vector<std::string> expected;
    for (int k = 0; k < 11; ++k) expected.insert(expected.end(), {"KONIEC.pcx", "KONIEC1.pcx"});
    expected.insert(expected.end(),
                    {"KONIEC2.pcx", "KONIEC3.pcx", "KONIEC4.pcx", "KONIEC45.pcx", "KONIEC5.pcx"});
    EXPECT_EQ(titles, expected) << scene.name;
  }
}

}  // namespace
}  // namespace assets
