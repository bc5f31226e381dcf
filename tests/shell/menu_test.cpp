// The menu, driven by scripts: the settings it writes and the clips it plays.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "game_run.h"

namespace game_test {
namespace {

// Keys pressed five ticks apart, after the intro and the advertisement (ended by
// "Down", which the menu then reads as its first key).
std::string Script(const std::vector<std::string>& keys) {
  std::ostringstream s;
  s << "200 press Down\n";
  int tick = 210;
  for (const auto& k : keys) {
    s << tick << " press " << k << "\n";
    tick += 5;
  }
  return s.str();
}

std::vector<std::string> MenuClips(const RunResult& r) {
  std::vector<std::string> names;
  for (const auto& e : Only(r.trace, "clip")) {
    const std::string n = e.Str("name");
    if (n == "dane/stuk.wav" || n == "dane/huk.wav") names.push_back(n.substr(5, n.size() - 9));
  }
  return names;
}

struct MenuCase {
  const char* what;
  const char* dane_dan;
  std::vector<std::string> keys;  // after the first Down, which moves to the settings item
  const char* written;            // dane.dan at the end
  std::vector<std::string> clips;  // clicks and cursor sounds
};

class MenuScripts : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuScripts, WriteTheSettingsAndPlayTheirSounds) {
  const MenuCase& c = GetParam();
  RunDir dir(c.dane_dan);
  const RunResult r = RunProgram(dir, Script(c.keys));
  EXPECT_EQ(r.why, "menu quit");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.Read("dane.dan"), c.written);
  EXPECT_EQ(MenuClips(r), c.clips);
  // The main menu was shown (and saved) twice: at first and after the submenu.
  EXPECT_EQ(Only(r.trace, "settings").size(), 2u);
}

const std::vector<std::string> kBackAndQuit{"Down", "Down", "Down", "Enter", "Down", "Down",
                                            "Down", "Enter"};

std::vector<std::string> Keys(std::vector<std::string> first) {
  first.insert(first.end(), kBackAndQuit.begin(), kBackAndQuit.end());
  return first;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuScripts,
    testing::Values(
        // The menu opens on the settings item (the first Down); the submenu keeps the
        // cursor there, on the music switch.
        MenuCase{"sound off", "20\r\n0\r\n0\r\n10\r\n", Keys({"Enter", "Up", "Enter"}),
                 "20\r\n0\r\n1\r\n10\r\n", {"huk", "stuk", "huk", "stuk"}},
        MenuCase{"sound on", "20\r\n0\r\n1\r\n10\r\n", Keys({"Enter", "Up", "Enter"}),
                 "20\r\n0\r\n0\r\n10\r\n",
                 {"huk", "huk", "huk", "stuk", "huk", "huk", "huk", "stuk"}},
        // A hand-edited SoundOff of 5 counts as off and switches on to 0.
        MenuCase{"odd sound value", "20\r\n0\r\n5\r\n10\r\n", Keys({"Enter", "Up", "Enter"}),
                 "20\r\n0\r\n0\r\n10\r\n",
                 {"huk", "huk", "huk", "stuk", "huk", "huk", "huk", "stuk"}},
        // With the music on no click and no cursor sound is heard.
        MenuCase{"music off", "0\r\n0\r\n0\r\n10\r\n", Keys({"Enter", "Enter"}),
                 "20\r\n0\r\n0\r\n10\r\n",
                 {"huk", "huk", "huk", "stuk", "huk", "huk", "huk", "stuk"}},
        // Any music value but 0 or 20 switches to 0 (music on).
        MenuCase{"odd music value", "7\r\n0\r\n1\r\n10\r\n", Keys({"Enter", "Enter"}),
                 "0\r\n0\r\n1\r\n10\r\n", {}},
        MenuCase{"volume up", "20\r\n0\r\n0\r\n10\r\n",
                 {"Enter", "Down", "Enter", "Enter", "Down", "Enter", "Down", "Down", "Down",
                  "Enter"},
                 "20\r\n2\r\n0\r\n54\r\n",
                 {"huk", "stuk", "huk", "stuk", "stuk", "huk", "stuk", "huk", "huk", "huk",
                  "stuk"}},
        MenuCase{"volume wraps", "20\r\n5\r\n1\r\n120\r\n",
                 {"Enter", "Down", "Enter", "Down", "Enter", "Down", "Down", "Down", "Enter"},
                 "20\r\n-5\r\n1\r\n-100\r\n", {}},
        // Read as they are and written back in the four-line form.
        MenuCase{"comma separated", "20,3,1,76", Keys({"Enter"}), "20\r\n3\r\n1\r\n76\r\n", {}}),
    [](const testing::TestParamInfo<MenuCase>& info) {
      std::string name;
      for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(Menu, InstructionsReopenOnEnterAndCloseOnAnotherKey) {
  RunDir dir("20\r\n0\r\n1\r\n10\r\n");
  // Advertisement ended by Down: cursor on the instructions item.
  const RunResult r = RunProgram(
      dir, "200 press Down\n210 press Down\n220 press Enter\n230 press Enter\n240 press Space\n"
           "250 press Down\n260 press Enter\n");
  EXPECT_EQ(SceneTick(r.trace, "instructions", "begin", 0), 220);
  EXPECT_EQ(SceneTick(r.trace, "instructions", "end", 0), 230);
  EXPECT_EQ(SceneTick(r.trace, "instructions", "begin", 1), 230);
  EXPECT_EQ(SceneTick(r.trace, "instructions", "end", 1), 240);
  EXPECT_EQ(SceneTick(r.trace, "instructions", "begin", 2), -1);
  EXPECT_EQ(r.why, "menu quit");
}

TEST(Menu, UpOnTheTopItemStaysThereAndSounds) {
  RunDir dir;
  const RunResult r = RunProgram(dir, "200 press Up\n210 press Up\n220 press Enter\n");
  EXPECT_EQ(MenuClips(r), (std::vector<std::string>{"huk", "huk", "stuk"}));
  EXPECT_EQ(SceneTick(r.trace, "game", "begin"), 220);
}

TEST(Menu, MusicAlternatesEvery44TicksAlsoWithSoundOff) {
  RunDir dir("0\r\n0\r\n1\r\n10\r\n");
  const RunResult r = RunProgram(dir, "200 press Down\n400 press Down\n405 press Down\n410 press Enter\n");
  std::vector<std::pair<int64_t, std::string>> music;
  for (const auto& e : Only(r.trace, "clip")) {
    if (e.Str("name").find("muz") != std::string::npos) {
      EXPECT_EQ(e.Num("rate"), 7420);
      music.emplace_back(static_cast<int64_t>(e.tick), e.Str("name"));
    }
  }
  // 2.38 s is passed after 44 ticks.
  const std::vector<std::pair<int64_t, std::string>> expected{
      {200, "dane/muz8.wav"}, {244, "dane/muz10.wav"}, {288, "dane/muz8.wav"},
      {332, "dane/muz10.wav"}, {376, "dane/muz8.wav"}};
  EXPECT_EQ(music, expected);
  EXPECT_EQ(r.why, "menu quit");
}

TEST(Menu, HugeVolumeBarDoesNotHang) {
  RunDir dir("20\r\n0\r\n1\r\n1e30\r\n");
  const RunResult r = RunProgram(dir, "200 press Down\n210 press Enter\n220 press Down\n"
                                      "230 press Down\n240 press Enter\n250 press Down\n"
                                      "260 press Down\n270 press Down\n280 press Enter\n");
  EXPECT_EQ(r.why, "menu quit");
}

}  // namespace
}  // namespace game_test
