// The short soak: monkey games on the tiny data set, each its own test; and the
// checker itself catching each kind of broken invariant in a hand-made trace.
#include <gtest/gtest.h>

#include <string>

#include "data_set.h"
#include "run_program.h"
#include "soak.h"

namespace reliability {
namespace {

class MonkeyGame : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyGame, KeepsEveryInvariant) {
  TempDir data;
  WriteTinyDataSet(data.path());
  const GameReport report = PlayMonkeyGame(data.path(), GetParam(), 1500);
  for (const auto& f : report.faults) ADD_FAILURE() << f;
  EXPECT_GT(report.steps, 0u) << "the monkey never got into the game";
  // The replayed start really brings it into the back room (on the tiny data too).
  if (StartOf(GetParam()) == Start::BackRoom) {
    EXPECT_TRUE(report.back_room);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyGame, ::testing::Range(1, 21));

struct BadTrace {
  const char* name;
  const char* lines;
  int status;
};

class Checker : public ::testing::TestWithParam<BadTrace> {};

constexpr const char* kStart = "{\"tick\":0,\"ev\":\"start\",\"seed\":1}\n";
constexpr const char* kNormalEnd = "{\"tick\":9,\"ev\":\"end\",\"why\":\"closing done\",\"status\":0}\n";

TEST(Checker, AcceptsAWellFormedTrace) {
  TempDir dir;
  WriteFile(dir.path() / "t.jsonl",
            std::string(kStart) +
                "{\"tick\":1,\"ev\":\"scene\",\"name\":\"game\",\"phase\":\"begin\"}\n"
                "{\"tick\":1,\"ev\":\"pcx\",\"name\":\"dane/blok.pcx\",\"x\":214,\"y\":185,\"drawn\":true}\n"
                "{\"tick\":2,\"ev\":\"step\",\"n\":1,\"HeroX\":85,\"HeroY\":-120,\"CurrentRoom\":0}\n"
                "{\"tick\":3,\"ev\":\"step\",\"n\":2,\"HeroX\":-65,\"HeroY\":-120,\"CurrentRoom\":1}\n"
                "{\"tick\":3,\"ev\":\"step\",\"n\":3,\"HeroX\":-280,\"HeroY\":20,\"CurrentRoom\":1}\n"
                "{\"tick\":4,\"ev\":\"load\",\"name\":\"x\",\"bank\":\"small\",\"offset\":3000,\"bytes\":722}\n"
                "{\"tick\":5,\"ev\":\"scene\",\"name\":\"game\",\"phase\":\"end\"}\n" + kNormalEnd);
  uint64_t steps = 0;
  EXPECT_TRUE(CheckTrace(dir.path() / "t.jsonl", 0, &steps, nullptr).empty());
  EXPECT_EQ(steps, 3u);
}

TEST_P(Checker, FindsTheFault) {
  TempDir dir;
  WriteFile(dir.path() / "t.jsonl", std::string(kStart) + GetParam().lines);
  EXPECT_FALSE(CheckTrace(dir.path() / "t.jsonl", GetParam().status, nullptr, nullptr).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, Checker,
    ::testing::Values(
        BadTrace{"HeroRightOfRoom0",
                 "{\"tick\":2,\"ev\":\"step\",\"n\":1,\"HeroX\":95,\"HeroY\":0,\"CurrentRoom\":0}\n"
                 "{\"tick\":9,\"ev\":\"end\",\"why\":\"max ticks\",\"status\":3}\n", 3},
        BadTrace{"HeroRightOfRoom1",
                 "{\"tick\":2,\"ev\":\"step\",\"n\":1,\"HeroX\":-60,\"HeroY\":0,\"CurrentRoom\":1}\n"
                 "{\"tick\":9,\"ev\":\"end\",\"why\":\"max ticks\",\"status\":3}\n", 3},
        BadTrace{"HeroBelowRoom1",
                 "{\"tick\":2,\"ev\":\"step\",\"n\":1,\"HeroX\":-100,\"HeroY\":30,\"CurrentRoom\":1}\n"
                 "{\"tick\":9,\"ev\":\"end\",\"why\":\"max ticks\",\"status\":3}\n", 3},
        BadTrace{"PictureMisplaced",
                 "{\"tick\":1,\"ev\":\"pcx\",\"name\":\"dane/blok.pcx\",\"x\":0,\"y\":185,\"drawn\":true}\n"
                 "{\"tick\":9,\"ev\":\"end\",\"why\":\"menu quit\",\"status\":0}\n", 0},
        BadTrace{"UnknownPicture",
                 "{\"tick\":1,\"ev\":\"pcx\",\"name\":\"dane/nic.pcx\",\"x\":0,\"y\":0,\"drawn\":false}\n"
                 "{\"tick\":9,\"ev\":\"end\",\"why\":\"menu quit\",\"status\":0}\n", 0},
        BadTrace{"LoadPastBank",
                 "{\"tick\":4,\"ev\":\"load\",\"name\":\"x\",\"bank\":\"medium\",\"offset\":32000,\"bytes\":3}\n"
                 "{\"tick\":9,\"ev\":\"end\",\"why\":\"menu quit\",\"status\":0}\n", 0},
        BadTrace{"SceneLeftOpen",
                 "{\"tick\":1,\"ev\":\"scene\",\"name\":\"game\",\"phase\":\"begin\"}\n"
                 "{\"tick\":9,\"ev\":\"end\",\"why\":\"closing done\",\"status\":0}\n", 0},
        BadTrace{"FatalEnd", "{\"tick\":9,\"ev\":\"end\",\"why\":\"fatal\",\"status\":1}\n", 1},
        BadTrace{"StatusDiffers", "{\"tick\":9,\"ev\":\"end\",\"why\":\"menu quit\",\"status\":0}\n", 1},
        BadTrace{"NoEnd", "{\"tick\":2,\"ev\":\"step\",\"n\":1,\"HeroX\":0,\"HeroY\":0,\"CurrentRoom\":0}\n",
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reliability
