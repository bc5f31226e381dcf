// The two ends of subsystem 6 that play before the closing pictures: the storeroom
// door and the final film.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backroom/backroom.h"
#include "backroom_fixture.h"
#include "game/game.h"
#include "platform/machine.h"
#include "platform/stop.h"

namespace game_test {
namespace {

int64_t TickOf(const std::vector<Event>& events, std::string_view picture, size_t nth = 0) {
  for (const auto& e : Only(events, "pcx", picture)) {
    if (nth-- == 0) return static_cast<int64_t>(e.tick);
  }
  return -1;
}

TEST(StoreroomDoor, NothingWithoutTheDoorBeingOpened) {
  Backroom b;
  b.w().StoreroomKey = 1;
  game::RunStoreroomDoor(b.g());
  EXPECT_EQ(SceneTick(b.Trace(), "door", "begin"), -1);
}

TEST(StoreroomDoor, OpensInThirtyFramesThenTheClosingPicturesEndTheProgram) {
  // A key during the door changes nothing; each closing picture waits for its own.
  Backroom b("20 press Enter\n200 press Enter\n300 press Enter\n");
  b.w().CurrentRoom = 1;
  b.w().StoreroomKey = 2;
  try {
    game::RunStoreroomDoor(b.g());
    FAIL() << "the door returned";
  } catch (const platform::Stop& stop) {
    EXPECT_EQ(stop.why, "closing done");
  }
  const auto trace = b.Trace();
  const int64_t begin = SceneTick(trace, "door", "begin");
  const int64_t end = SceneTick(trace, "door", "end");
  ASSERT_NE(begin, -1);
  // Frame 1 at once, then one every second tick: frames 2, 5, 7 and 30.
  EXPECT_EQ(TickOf(trace, "dane/drzwi0.pcx") - begin, 2);
  EXPECT_EQ(TickOf(trace, "dane/drzwi1.pcx") - begin, 8);
  EXPECT_EQ(TickOf(trace, "dane/drzwi2.pcx") - begin, 12);
  EXPECT_EQ(end - begin, 58);
  EXPECT_EQ(SceneTick(trace, "closing", "begin"), end);
  EXPECT_EQ(TickOf(trace, "dane/reklama2.pcx"), 200);
  // No key is read: the one pressed during the door is still queued.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(b.g().machine.PollKey(), "\r");
  EXPECT_TRUE(Only(trace, "clip").empty());
  EXPECT_EQ(Only(trace, "mode").size(), 1u);  // the bench's own: the door keeps 640x480
}

struct FilmCase {
  float sound_off;
  int steps_sounds, title_sounds;
};

class FinalFilm : public testing::TestWithParam<FilmCase> {};

TEST_P(FinalFilm, Plays168FramesWithItsSoundsThenTheClosingPictures) {
  const FilmCase& c = GetParam();
  Backroom b("50 press Enter\n600 press Enter\n610 press Enter\n");
  b.g().settings.SoundOff = c.sound_off;
  b.w().SequenceRepeats = 3;  // left by an earlier sequence
  try {
    game::RunFinalFilm(b.g());
  } catch (const platform::Stop& stop) {
    EXPECT_EQ(stop.why, "closing done");
  }
  const auto trace = b.Trace();
  const int64_t first = TickOf(trace, "dane/film25.pcx");
  const int64_t end = SceneTick(trace, "final-film", "end");
  ASSERT_NE(first, -1);
  ASSERT_NE(end, -1);
  EXPECT_EQ(SceneTick(trace, "final-film", "begin"), first);
  EXPECT_EQ((end - first) / 2 + 1, 168);  // one frame every second tick
  const auto modes = Only(trace, "mode");
  ASSERT_EQ(modes.size(), 2u);  // the bench's 640x480, then the film's own mode
  EXPECT_EQ(modes[1].Num("w"), 320);
  EXPECT_EQ(modes[1].tick, static_cast<uint64_t>(first));
  EXPECT_EQ(Only(trace, "pcx", "dane/film33.pcx").size(), 6u);
  EXPECT_EQ(Only(trace, "pcx", "dane/film40.pcx").size(), 12u);
  EXPECT_EQ(Only(trace, "pcx", "dane/film39.pcx").size(), 14u);
  EXPECT_EQ(Only(trace, "pcx", "dane/KONIEC.pcx").size(), 11u);
  EXPECT_EQ(Only(trace, "pcx", "dane/KONIEC1.pcx").size(), 11u);
  EXPECT_EQ(Only(trace, "pcx", "dane/KONIEC5.pcx").size(), 1u);
  // film39 at frame 23 with the broom's sound; KONIEC5 at frame 48.
  EXPECT_EQ(TickOf(trace, "dane/film39.pcx") - first, 2 * (23 + 24 - 1));
  EXPECT_EQ(TickOf(trace, "dane/KONIEC5.pcx"), end - 2 * 52 - 2);
  EXPECT_EQ(Only(trace, "clip", "dane/lu.wav").size(), 6u);
  EXPECT_EQ(Only(trace, "clip", "dane/miotla.wav").size(), 1u);
  EXPECT_EQ(static_cast<int>(Only(trace, "clip", "dane/krok1.wav").size()), c.steps_sounds);
  EXPECT_EQ(static_cast<int>(Only(trace, "clip", "dane/koniec.wav").size()), c.title_sounds);
  EXPECT_EQ(SceneTick(trace, "closing", "begin"), end);
  EXPECT_EQ(TickOf(trace, "dane/reklama2.pcx"), 600);
  // The key pressed during the film changed nothing and is still queued.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(b.g().machine.PollKey(), "\r");
}

INSTANTIATE_TEST_SUITE_P(Endings, FinalFilm,
                         testing::Values(FilmCase{0, 12, 1}, FilmCase{1, 0, 0}));

}  // namespace
}  // namespace game_test
