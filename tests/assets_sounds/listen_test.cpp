#include "sounds/listen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "sounds/sound_clips.h"
#include "run_dir.h"

namespace assets {
namespace {

std::vector<uint8_t> Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One file per clip and rate, plus one joined file per music pair; each is 16-bit
// 44100 Hz and lasts as long as the clip does at the card's real rate.
TEST(Listen, WritesEveryClipAtEachRateItIsPlayedAt) {
  namespace fs = std::filesystem;
  const support::RunDir run("listen-test");
  const fs::path dir = run.path() / "listen";
  ASSERT_EQ(ListenMain(dir.string()), 0);
  size_t expected = MusicPairs().size();
  for (const SoundClip& clip : SoundClips()) expected += clip.rates.size();
  EXPECT_EQ(
      static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator())),
      expected);
  const std::vector<uint8_t> low = Read(dir / "din_8000.wav"), high = Read(dir / "din_11000.wav");
  ASSERT_GT(low.size(), 44u);
  ASSERT_GT(high.size(), 44u);
  EXPECT_EQ(low[24] | low[25] << 8, 44100);
  EXPECT_EQ(low[34], 16);
  // 11000 Hz really is 1000000/90 Hz: the bell is that much shorter.
  EXPECT_NEAR(static_cast<double>(low.size() - 44) / static_cast<double>(high.size() - 44),
              (1e6 / 90) / 8000, 0.01);
}

}  // namespace
}  // namespace assets
