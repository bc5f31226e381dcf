// The compact trace of the expectations and the messages of a difference, on a small
// hand-written trace.
#include "golden_trace.h"

#include <gtest/gtest.h>

#include <string>

#include "golden_expectation.h"

namespace replay_test {
namespace {

const std::string kTrace =
    R"({"tick":0,"ev":"start","seed":1,"start_time":43200,"version":"1.0"})"
    "\n"
    R"({"tick":20,"ev":"scene","name":"game","phase":"begin"})"
    "\n"
    R"({"tick":20,"ev":"step","n":1,"HeroX":-100,"RoachX":[500,420],"StepTimer":43201.098})"
    "\n"
    R"({"tick":22,"ev":"text","s":"Masz klucz, \"x\" y","x":55,"y":150})"
    "\n"
    R"({"tick":22,"ev":"step","n":2,"HeroX":-100,"RoachX":[500,430],"StepTimer":43201.207})"
    "\n"
    R"({"tick":24,"ev":"scene","name":"oven","phase":"begin"})"
    "\n"
    R"({"tick":24,"ev":"settings","values":[0,1,0,32],"ok":true})"
    "\n"
    R"({"tick":26,"ev":"step","n":3,"HeroX":-90,"RoachX":[500,430],"StepTimer":43201.317})"
    "\n";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(CompactTrace, StepsListWhatChangedAndExpandBackToEveryField) {
  const auto lines = ReadJsonTrace(kTrace);
  const std::string compact = CompactTrace(lines);
  EXPECT_EQ(compact,
            "0 start seed=1 start_time=43200 version=\"1.0\"\n"
            "20 scene name=\"game\" phase=\"begin\"\n"
            "20 step n=1 HeroX=-100 RoachX[0]=500 RoachX[1]=420 StepTimer=43201.098\n"
            "22 text s=\"Masz klucz, \\\"x\\\" y\" x=55 y=150\n"
            "22 step n=2 RoachX[1]=430 StepTimer=43201.207\n"
            "24 scene name=\"oven\" phase=\"begin\"\n"
            "24 settings values=[0,1,0,32] ok=true\n"
            "26 step n=3 HeroX=-90 StepTimer=43201.317\n");
  const auto expanded = ExpandTrace(compact);
  ASSERT_EQ(expanded.size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(expanded[i].tick, lines[i].tick);
    EXPECT_EQ(expanded[i].ev, lines[i].ev);
    EXPECT_EQ(expanded[i].fields, lines[i].fields) << "line " << i + 1;
  }
  EXPECT_FALSE(FirstDifference(expanded, lines));
}

TEST(CompactTrace, AFieldAStepNoLongerHasIsWrittenAsRemoved) {
  const std::string trace = R"({"tick":2,"ev":"step","n":1,"A":1,"B":2})"
                            "\n"
                            R"({"tick":4,"ev":"step","n":2,"A":1})"
                            "\n";
  const std::string compact = CompactTrace(ReadJsonTrace(trace));
  EXPECT_EQ(compact, "2 step n=1 A=1 B=2\n4 step n=2 -B\n");
  EXPECT_EQ(ExpandTrace(compact)[1].fields, ReadJsonTrace(trace)[1].fields);
}

struct Changed {
  const char* what;
  std::string from, to;  // in kTrace
  std::string message;   // Describe of the first difference
};

void PrintTo(const Changed& c, std::ostream* out) { *out << c.what; }

class FirstDifferenceTest : public testing::TestWithParam<Changed> {};

TEST_P(FirstDifferenceTest, NamesTheLineTheFieldBothValuesAndTheScene) {
  const Changed& c = GetParam();
  const auto expected = ExpandTrace(CompactTrace(ReadJsonTrace(kTrace)));
  const auto actual = ReadJsonTrace(c.from.empty() ? kTrace + c.to : Replace(kTrace, c.from, c.to));
  const auto difference = FirstDifference(expected, actual);
  ASSERT_TRUE(difference);
  EXPECT_EQ(Describe(*difference), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstDifferenceTest,
    testing::Values(
        Changed{"an array element of a step", "[500,430],\"StepTimer\":43201.207",
                "[500,440],\"StepTimer\":43201.207",
                "line 5, tick 22, step 2, RoachX[1]: expected 430, got 440; scene: game (begun at "
                "tick 20)"},
        Changed{
            "a field the step did not list", "\"n\":3,\"HeroX\":-90", "\"n\":3,\"HeroX\":-100",
            "line 8, tick 26, step 3, HeroX: expected -90, got -100; scene: oven (begun at tick "
            "24)"},
        Changed{
            "a tick", "{\"tick\":24,\"ev\":\"settings\"", "{\"tick\":25,\"ev\":\"settings\"",
            "line 7, tick 25, settings, tick: expected 24, got 25; scene: oven (begun at tick 24)"},
        Changed{
            "another event", "{\"tick\":22,\"ev\":\"text\",\"s\":\"Masz klucz, \\\"x\\\" y\",",
            "{\"tick\":22,\"ev\":\"clip\",\"name\":\"dane/puk.wav\",",
            "line 4, tick 22, clip, the event: expected 22 text s=\"Masz klucz, \\\"x\\\" y\" "
            "x=55 y=150, got 22 clip name=\"dane/puk.wav\" x=55 y=150; scene: game (begun at tick "
            "20)"},
        Changed{
            "a line more", "",
            R"({"tick":30,"ev":"end","why":"fatal","status":1})"
            "\n",
            "line 9, tick 30, end, the event: expected (none), got 30 end why=\"fatal\" status=1; "
            "scene: oven (begun at tick 24)"}),
    [](const testing::TestParamInfo<Changed>& info) {
      return "Case" + std::to_string(info.index);
    });

TEST(Expectation, IsReadBackAsWrittenAndNamesWhatDiffers) {
  std::string wav(44 + 3 * 2 * 44100, '\0');
  const Expectation before =
      Observe(kTrace, wav, {{400, "640x480 0123456789abcdef"}, {900, ""}}, "0\r\n-4\r\n\"\\\x01");
  const Expectation read = ReadExpectation(WriteExpectation(before, "scripts/x.txt"));
  EXPECT_TRUE(Differences(before, read).empty());
  EXPECT_EQ(read.wav_seconds.size(), 3u);
  EXPECT_EQ(read.shots.size(), 2u);
  EXPECT_EQ(read.settings, before.settings);

  wav[44 + 2 * 2 * 44100 + 10] = 1;  // in the third second
  const Expectation after =
      Observe(Replace(kTrace, "\"HeroX\":-90", "\"HeroX\":-80"), wav,
              {{400, "640x480 0123456789abcdef"}, {900, "640x480 00"}}, "0\n-4\n");
  const auto messages = Differences(read, after);
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0],
            "the trace differs first at line 8, tick 26, step 3, HeroX: expected -90, got -80; "
            "scene: oven (begun at tick 24)");
  EXPECT_EQ(messages[1],
            "the WAV differs from second 2 on (about tick 36): expected 264644 bytes, got 264644");
  EXPECT_EQ(messages[2],
            "dane.dan after the run differs: expected \"0\\r\\n-4\\r\\n\\\"\\\\\\x01\", "
            "got \"0\\n-4\\n\"");
  EXPECT_EQ(messages[3],
            "the screenshot after tick 900 differs: expected none, got 640x480 00; scene: oven "
            "(begun at tick 24)");
}

}  // namespace
}  // namespace replay_test
