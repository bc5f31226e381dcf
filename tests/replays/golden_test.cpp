// Every script of scripts/ against its stored expectation in golden/: the whole trace
// with --trace-state, the --wav output and the screenshots its header asks for; and
// the same run without --wav (the card then renders no sample) against the trace,
// the pictures and the settings. Run with PIEKARNIA_UPDATE_GOLDEN=1 to rewrite the
// expectations that changed; each rewritten one is listed with what changed in
// golden-changes/ of the build tree.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "golden_expectation.h"
#include "replay_run.h"

namespace replay_test {
namespace {

namespace fs = std::filesystem;

bool Updating() {
  const char* update = std::getenv("PIEKARNIA_UPDATE_GOLDEN");
  return update && std::string(update) == "1";
}

std::vector<std::string> Scripts() {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(PIEKARNIA_SCRIPTS_DIR)) {
    if (entry.path().extension() == ".txt") out.push_back(entry.path().filename().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// "WIDTHxHEIGHT HASH" of the RGB pixels of a PNG file; empty when there is none.
std::string ShotDigest(const fs::path& file) {
  if (!fs::exists(file)) return {};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return "unreadable";
  image.format = PNG_FORMAT_RGB;
  std::string rgb(PNG_IMAGE_SIZE(image), '\0');
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) return "unreadable";
  return std::to_string(image.width) + "x" + std::to_string(image.height) + " " + Digest(rgb);
}

Expectation RunScript(const std::string& script, bool wav = true) {
  const ScriptHeader header = ReadScriptHeader(script);
  RunDir dir;
  std::vector<std::string> options = {"--trace-state"};
  if (wav) options.insert(options.end(), {"--wav", (dir.path() / "run.wav").string()});
  for (const int64_t tick : header.shots) {
    options.insert(options.end(),
                   {"--shot", std::to_string(tick) + ":" + std::to_string(tick) + ".png"});
  }
  const Replay replay = Play(dir, script, options);
  std::vector<Shot> shots;
  for (const int64_t tick : header.shots) {
    shots.push_back({tick, ShotDigest(dir.path() / (std::to_string(tick) + ".png"))});
  }
  return Observe(replay.trace, wav ? dir.Read("run.wav") : "", std::move(shots),
                 dir.Read("dane.dan"));
}

std::string Stem(const std::string& script) { return fs::path(script).stem().string(); }

class GoldenTest : public testing::TestWithParam<std::string> {};

TEST_P(GoldenTest, GivesItsStoredTraceSoundAndPictures) {
  const std::string& script = GetParam();
  const fs::path file = fs::path(PIEKARNIA_GOLDEN_DIR) / (Stem(script) + ".golden");
  const Expectation actual = RunScript(script);
  ASSERT_GT(actual.trace_lines, 0u) << script << " wrote no trace";
  const std::string stored = support::ReadFile(file);
  const bool known = fs::exists(file);

  if (Updating()) {
    // What changed goes into a note for ./test to list after the run.
    const fs::path note_file = fs::path(PIEKARNIA_GOLDEN_CHANGES) / (Stem(script) + ".txt");
    const std::string text = WriteExpectation(actual, "scripts/" + script);
    if (known && text == stored) {
      fs::remove(note_file);
      return;
    }
    std::ofstream(file, std::ios::binary) << text;
    std::vector<std::string> changes = {"new expectation"};
    if (known) changes = Differences(ReadExpectation(stored), actual);
    fs::create_directories(note_file.parent_path());
    std::ofstream note(note_file);
    note << "golden/" << file.filename().string() << " rewritten:\n";
    for (const auto& change : changes) note << "  " << change << '\n';
    std::cout << "rewrote " << file << '\n';
    return;
  }

  ASSERT_TRUE(known) << "no expectation " << file << " for " << script
                     << " (PIEKARNIA_UPDATE_GOLDEN=1 ./test writes it)";
  for (const auto& difference : Differences(ReadExpectation(stored), actual)) {
    ADD_FAILURE() << script << ": " << difference;
  }
}

TEST_P(GoldenTest, WithoutTheWavGivesTheSameTraceAndPictures) {
  if (Updating()) GTEST_SKIP() << "the expectations are being rewritten";
  const std::string& script = GetParam();
  const fs::path file = fs::path(PIEKARNIA_GOLDEN_DIR) / (Stem(script) + ".golden");
  ASSERT_TRUE(fs::exists(file)) << "no expectation " << file << " for " << script;
  const Expectation expected = ReadExpectation(support::ReadFile(file));
  Expectation actual = RunScript(script, /*wav=*/false);
  ASSERT_GT(actual.trace_lines, 0u) << script << " wrote no trace";
  actual.wav_bytes = expected.wav_bytes;
  actual.wav_digest = expected.wav_digest;
  actual.wav_seconds = expected.wav_seconds;
  for (const auto& difference : Differences(expected, actual)) {
    ADD_FAILURE() << script << " without --wav: " << difference;
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenTest, testing::ValuesIn(Scripts()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = Stem(info.param);
                           std::erase(name, '_');
                           return name;
                         });

}  // namespace
}  // namespace replay_test
