// What each replay shows on its way: the scenes' pictures, texts and clips and the
// state around them, a few checks per ending that a fault in the game would break.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "replay_run.h"

namespace replay_test {
namespace {

int Count(const std::vector<Event>& events, std::string_view ev, std::string_view name) {
  return static_cast<int>(Only(events, ev, name).size());
}

// The last step event before a mark in the trace, and the first one after it.
const Event* StepBefore(const std::vector<Event>& events, const Event& mark) {
  const Event* found = nullptr;
  for (const auto& e : events) {
    if (&e == &mark) break;
    if (e.ev == "step") found = &e;
  }
  return found;
}

const Event* StepAfter(const std::vector<Event>& events, const Event& mark) {
  bool past = false;
  for (const auto& e : events) {
    if (&e == &mark) past = true;
    if (past && e.ev == "step") return &e;
  }
  return nullptr;
}

const Event& SceneMark(const std::vector<Event>& events, std::string_view name,
                       std::string_view phase) {
  for (const auto& e : events) {
    if (e.ev == "scene" && e.Str("name") == name && e.Str("phase") == phase) return e;
  }
  throw std::runtime_error("no scene mark");
}

std::vector<std::string> Numbered(const std::string& stem, int from, int to) {
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k) out.push_back(stem + std::to_string(k) + ".pcx");
  return out;
}

TEST(WinPath, FloorClearedOpensThePassageAndBothStunnedGiveTheKey) {
  RunDir dir;
  const Replay replay = Play(dir, "win.txt", {"--trace-state"});
  const auto& events = replay.events;

  const Event* before_story = StepBefore(events, SceneMark(events, "first-visit", "begin"));
  const Event* after_story = StepAfter(events, SceneMark(events, "first-visit", "end"));
  ASSERT_TRUE(before_story && after_story);
  EXPECT_EQ(before_story->Num("PassageOpen"), 0);
  EXPECT_EQ(after_story->Num("PassageOpen"), 1);

  const Event* before_key = StepBefore(events, SceneMark(events, "key", "begin"));
  const Event* after_key = StepAfter(events, SceneMark(events, "key", "end"));
  ASSERT_TRUE(before_key && after_key);
  EXPECT_EQ(before_key->Num("CurrentRoom"), 1);
  EXPECT_EQ(before_key->Num("BackMouseStunned"), 1);
  EXPECT_EQ(before_key->Num("FrontMouseStunned"), 1);
  EXPECT_EQ(before_key->Num("BothStunnedSteps"), 10);  // the step makes it 11
  EXPECT_EQ(before_key->Num("StoreroomKey"), 0);
  EXPECT_EQ(after_key->Num("StoreroomKey"), 1);

  const Event* before_door = StepBefore(events, SceneMark(events, "door", "begin"));
  ASSERT_TRUE(before_door);
  EXPECT_EQ(before_door->Num("HeroFacing"), 3);
  EXPECT_LT(before_door->Num("HeroY"), -100);
}

TEST(WinPath, KeySceneShowsItsTextTheKeyFiveTimesAndTheFanfare) {
  RunDir dir;
  const Replay replay = Play(dir, "win.txt");
  const auto key = Inside(replay.events, "key");

  const auto texts = Only(key, "text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Str("s"), "Masz klucz do magazynku.");
  EXPECT_EQ(texts[0].Num("x"), 55);
  EXPECT_EQ(texts[0].Num("y"), 150);

  std::vector<std::string> expected = {"kuczy.pcx"};
  for (int round = 0; round < 5; ++round) {
    const auto once = Numbered("klucz", 3, 16);
    expected.insert(expected.end(), once.begin(), once.end());
  }
  auto shown = Pictures(key);
  // The back room is rebuilt at the end of the scene.
  std::erase(shown, "tlo1.pcx");
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(Count(key, "clip", "dane/fanfara.wav"), 1);
  // The text is drawn in 320x200, after the key is pressed at "dane/kuczy.pcx".
  const auto modes = Only(key, "mode");
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(modes[0].Num("w"), 320);
  EXPECT_EQ(modes[1].Num("w"), 640);
  EXPECT_GE(texts[0].tick, modes[0].tick);
}

// Root mean square of the 44100 Hz mono 16-bit samples of a --wav file (canonical
// 44-byte header) between two ticks.
double Loudness(const std::string& wav, int64_t from_tick, int64_t to_tick) {
  constexpr double kTickSeconds = 65536.0 / 1193180.0;
  const auto sample = [](int64_t tick) {
    return static_cast<size_t>(static_cast<double>(tick) * kTickSeconds * 44100);
  };
  double sum = 0;
  size_t n = 0;
  for (size_t i = sample(from_tick); i < sample(to_tick) && 44 + 2 * i + 1 < wav.size(); ++i) {
    const auto lo = static_cast<uint8_t>(wav[44 + 2 * i]);
    const auto hi = static_cast<uint8_t>(wav[44 + 2 * i + 1]);
    const double v = static_cast<int16_t>(static_cast<uint16_t>(lo | hi << 8));
    sum += v * v;
    ++n;
  }
  return n == 0 ? 0 : std::sqrt(sum / static_cast<double>(n));
}

TEST(WinPath, FanfareIsHeardAfterTheSilenceOfTheKeyPictures) {
  RunDir dir;
  const Replay replay = Play(dir, "win.txt", {"--wav", (dir.path() / "win.wav").string()});
  const std::string wav = dir.Read("win.wav");
  ASSERT_GT(wav.size(), 44u);
  const auto key = Inside(replay.events, "key");
  const auto fanfare = Only(key, "clip", "dane/fanfara.wav");
  const auto texts = Only(key, "text");
  ASSERT_EQ(fanfare.size(), 1u);
  ASSERT_EQ(texts.size(), 1u);
  // No music while the scene blocks the loop (the last clip ended before the text);
  // the fanfare starts with the second round of key pictures.
  EXPECT_LT(Loudness(wav, texts[0].tick + 2, fanfare[0].tick - 1), 50);
  EXPECT_GT(Loudness(wav, fanfare[0].tick + 2, fanfare[0].tick + 40), 500);
}

TEST(WinPath, DoorOpensInThreePictures) {
  RunDir dir;
  const Replay replay = Play(dir, "win.txt");
  const auto door = Inside(replay.events, "door");
  EXPECT_EQ(Pictures(door), Numbered("drzwi", 0, 2));
  // 30 frames, one every second tick, the first at once.
  const int64_t length =
      SceneTick(replay.events, "door", "end") - SceneTick(replay.events, "door", "begin");
  EXPECT_GE(length, 2 * 29);
  EXPECT_LE(length, 2 * 30);
}

TEST(WinPath, TwoReplaysGiveTheSameTraceAndScreenByteForByte) {
  RunDir first_dir, second_dir;
  const std::vector<std::string> options = {"--trace-state", "--shot", "1400:key.png"};
  const Replay first = Play(first_dir, "win.txt", options);
  const Replay second = Play(second_dir, "win.txt", options);
  ASSERT_GT(first.trace.size(), 1000u);
  EXPECT_TRUE(first.trace == second.trace);
  const auto shot = [](const RunDir& dir) {
    std::ifstream in(dir.path() / "key.png", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_FALSE(shot(first_dir).empty());
  EXPECT_TRUE(shot(first_dir) == shot(second_dir));
}

TEST(Tour, OvenBroomAndTheFirstReturn) {
  RunDir dir;
  const Replay replay = Play(dir, "tour.txt", {"--trace-state"});
  const auto& events = replay.events;

  // With a roll thrown and the passage still blocked: the NEWb pictures and the
  // loaded clip started four times.
  const auto empty_handed = Inside(events, "oven", 0);
  const std::vector<std::string> newb = {"NEWb1.pcx", "NEWb0.pcx", "NEWb2.pcx", "NEWb3.pcx",
                                         "NEWb4.pcx", "NEWb6.pcx", "NEWb5.pcx", "NEWb7.pcx",
                                         "NEWb5.pcx", "NEWb4.pcx", "NEWb3.pcx", "NEWb2.pcx",
                                         "NEWb0.pcx", "NEWb1.pcx", "BULKI1.pcx"};
  EXPECT_EQ(Pictures(empty_handed), newb);
  EXPECT_EQ(Count(empty_handed, "clip", "dane/din.wav"), 4);

  // The broom taken and swept with (the upward sweep's pictures).
  const Event* before_story = StepBefore(events, SceneMark(events, "first-visit", "begin"));
  ASSERT_TRUE(before_story);
  EXPECT_EQ(before_story->Num("HeldItem"), 2);
  EXPECT_GT(Count(events, "load", "dane/kuchas22.ani"), 0);

  // Back into the bakery with the broom: "wcio1" at once on both pages, 2..4 later,
  // one a step; the set ends with ReturnEvent 10.
  auto walk_out = Pictures(Inside(events, "passage-out"));
  EXPECT_EQ(std::count(walk_out.begin(), walk_out.end(), "wcio1.pcx"), 2);
  std::vector<int64_t> ticks;
  for (const char* name : {"dane/wcio2.pcx", "dane/wcio3.pcx", "dane/wcio4.pcx"}) {
    const auto shown = Only(events, "pcx", name);
    ASSERT_EQ(shown.size(), 1u) << name;
    ticks.push_back(shown[0].tick);
  }
  EXPECT_EQ(ticks[1] - ticks[0], 2);
  EXPECT_EQ(ticks[2] - ticks[1], 2);
  EXPECT_GT(ticks[0], SceneTick(events, "passage-out", "end"));
  const Event* before_closing = StepBefore(events, SceneMark(events, "closing", "begin"));
  ASSERT_TRUE(before_closing);
  EXPECT_EQ(before_closing->Num("ReturnEvent"), 10);
  // The scene mark holds the three pictures drawn in the steps.
  EXPECT_EQ(Pictures(Inside(events, "return")),
            (std::vector<std::string>{"wcio2.pcx", "wcio3.pcx", "wcio4.pcx"}));
  EXPECT_EQ(SceneTick(events, "return", "end"), ticks[2]);

  // The first broom sequence: d1..d6, the d5-d6 pair four times more, d7, d8, then
  // back down to d1: 21 pictures over 26 frames.
  std::vector<std::string> broom = Numbered("d", 1, 6);
  for (int k = 0; k < 4; ++k) broom.insert(broom.end(), {"d5.pcx", "d6.pcx"});
  broom.insert(broom.end(), {"d7.pcx", "d8.pcx", "d7.pcx", "d4.pcx", "d3.pcx", "d2.pcx", "d1.pcx",
                             "BULKI1.pcx"});
  const auto with_broom = Inside(events, "oven", 1);
  EXPECT_EQ(Pictures(with_broom), broom);
  EXPECT_EQ(Count(with_broom, "clip", "dane/kszyk.wav"), 1);
}

TEST(Cheese, FinalFilmRunsItsFramesThenTheClosingStaysSmall) {
  RunDir dir;
  const Replay replay = Play(dir, "cheese.txt", {"--trace-state"});
  const auto& events = replay.events;

  const Event* last = StepBefore(events, SceneMark(events, "final-film", "begin"));
  ASSERT_TRUE(last);
  EXPECT_EQ(last->Num("CurrentRoom"), 1);
  EXPECT_EQ(last->Num("FrontCheeseHit"), 1);  // the back cheese hits in this step
  EXPECT_EQ(last->Num("HeroAction"), 1);

  const auto film = Inside(events, "final-film");
  // 168 frames, one every second tick, the first at once.
  const int64_t length =
      SceneTick(events, "final-film", "end") - SceneTick(events, "final-film", "begin");
  EXPECT_GE(length, 2 * 167);
  EXPECT_LE(length, 2 * 168);
  const auto pictures = Pictures(film);
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures.front(), "film25.pcx");
  EXPECT_EQ(pictures.back(), "KONIEC5.pcx");
  EXPECT_EQ(std::count(pictures.begin(), pictures.end(), "KONIEC.pcx"), 11);
  EXPECT_EQ(Count(film, "clip", "dane/lu.wav"), 6);
  EXPECT_EQ(Count(film, "clip", "dane/krok1.wav"), 12);
  EXPECT_EQ(Count(film, "clip", "dane/koniec.wav"), 1);
  const auto modes = Only(film, "mode");
  ASSERT_EQ(modes.size(), 1u);
  EXPECT_EQ(modes[0].Num("w"), 320);
  EXPECT_TRUE(Only(Inside(events, "closing"), "mode").empty());
}

TEST(Overrun, FourWalkingAtStep314EndTheGame) {
  RunDir dir;
  const Replay replay = Play(dir, "overrun.txt", {"--trace-state"});
  const auto& events = replay.events;

  const Event* last = StepBefore(events, SceneMark(events, "overrun", "begin"));
  ASSERT_TRUE(last);
  EXPECT_EQ(last->Num("n"), 314);
  EXPECT_EQ(last->Num("RoachSpawnTimer"), 60);  // passes 60 in this step

  const auto story = Inside(events, "overrun");
  // 141 frames, one every second tick.
  const int64_t length =
      SceneTick(events, "overrun", "end") - SceneTick(events, "overrun", "begin");
  EXPECT_GE(length, 2 * 140);
  EXPECT_LE(length, 2 * 141);
  const auto pictures = Pictures(story);
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures.front(), "film10.pcx");
  EXPECT_EQ(pictures.back(), "KONIEC5.pcx");
  EXPECT_EQ(Count(story, "clip", "dane/oo.wav"), 1);
  EXPECT_EQ(Count(story, "clip", "dane/koniec.wav"), 1);
  ASSERT_FALSE(Only(story, "mode").empty());
  EXPECT_EQ(Only(story, "mode")[0].Num("w"), 320);
}

TEST(Overrun, TheDanglerFrightensTheBakerStandingUnderItForEighteenSteps) {
  RunDir dir;
  const Replay replay = Play(dir, "overrun.txt");
  // The scene's first step and its last, 17 steps of two ticks later.
  EXPECT_EQ(
      SceneTick(replay.events, "startle", "end") - SceneTick(replay.events, "startle", "begin"),
      2 * 17);
}

TEST(Esc, EndsTheGameAtOnceThroughTheWholeClosingPictures) {
  RunDir dir;
  const Replay replay = Play(dir, "esc.txt");
  const auto escs = Only(replay.events, "key");
  const auto esc =
      std::find_if(escs.begin(), escs.end(), [](const Event& e) { return e.Num("ascii") == 27; });
  ASSERT_NE(esc, escs.end());
  EXPECT_EQ(SceneTick(replay.events, "game", "end"), esc->tick);
  EXPECT_EQ(SceneTick(replay.events, "closing", "begin"), esc->tick);
  EXPECT_TRUE(Only(Inside(replay.events, "closing"), "mode").empty());  // still 640x480
}

TEST(MenuQuit, SettingsInstructionsAndQuit) {
  RunDir dir;
  const Replay replay = Play(dir, "menu_quit.txt");
  EXPECT_EQ(SceneTick(replay.events, "game", "begin"), -1);
  // Saved when the menu is first shown and again on the way back from the settings,
  // with the volume one step up.
  const auto saved = Only(replay.events, "settings");
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_NE(saved[0].json.find("\"values\":[0,0,0,10]"), std::string::npos) << saved[0].json;
  EXPECT_NE(saved[1].json.find("\"values\":[0,1,0,32]"), std::string::npos) << saved[1].json;
  EXPECT_EQ(dir.Read("dane.dan"), "0\r\n1\r\n0\r\n32\r\n");
  // The instructions until a key, then the main menu again.
  EXPECT_EQ(Pictures(Inside(replay.events, "instructions")),
            (std::vector<std::string>{"ins.pcx", "pocz.pcx"}));
  EXPECT_EQ(replay.events.back().tick, SceneTick(replay.events, "menu", "end"));
}

TEST(Settings, EverySettingBothWaysAndTheVolumeWrapAreSaved) {
  RunDir dir;
  const Replay replay = Play(dir, "settings.txt");
  const auto saved = Only(replay.events, "settings");
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0].Arr("values"), (std::vector<double>{0, 0, 0, 10}));
  // Music off, sound off, volume 0 up to 5, wrapped to -5, one more step.
  EXPECT_EQ(saved[1].Arr("values"), (std::vector<double>{20, -4, 1, -78}));
  EXPECT_EQ(saved[2].Arr("values"), (std::vector<double>{0, 0, 0, 10}));
  EXPECT_EQ(dir.Read("dane.dan"), "0\r\n0\r\n0\r\n10\r\n");
  // The menu clicks only while music is off and sound effects on: the two Ups at
  // ticks 50 and 55 (the second on the top item, where the cursor stays) and the
  // Enter that switches sound effects off at 60.
  const auto huk = Only(replay.events, "clip", "dane/huk.wav");
  const auto stuk = Only(replay.events, "clip", "dane/stuk.wav");
  ASSERT_EQ(huk.size(), 2u);
  ASSERT_EQ(stuk.size(), 1u);
  EXPECT_EQ(huk[0].tick, 50);
  EXPECT_EQ(huk[1].tick, 55);
  EXPECT_EQ(stuk[0].tick, 60);
  // No menu music while it is off (ticks 40 to 200).
  for (const auto& clip : Only(replay.events, "clip")) {
    if (clip.Str("name").starts_with("dane/muz")) {
      EXPECT_TRUE(clip.tick < 40 || clip.tick >= 200) << clip.json;
    }
  }
}

TEST(Instructions, EnterReopensThemAnotherKeyClosesThem) {
  RunDir dir;
  const Replay replay = Play(dir, "instructions.txt");
  EXPECT_EQ(SceneTick(replay.events, "instructions", "begin", 0), 40);
  EXPECT_EQ(SceneTick(replay.events, "instructions", "end", 0), 50);
  EXPECT_EQ(SceneTick(replay.events, "instructions", "begin", 1), 50);
  EXPECT_EQ(SceneTick(replay.events, "instructions", "end", 1), 60);
  EXPECT_EQ(SceneTick(replay.events, "instructions", "begin", 2), -1);
  EXPECT_EQ(Pictures(Inside(replay.events, "instructions", 1)),
            (std::vector<std::string>{"ins.pcx", "pocz.pcx"}));
}

TEST(Customer, AfterTheStoryTheNextCustomerOnlyComesToTheWindow) {
  RunDir dir;
  const Replay replay = Play(dir, "customer.txt", {"--trace-state"});
  const auto& events = replay.events;
  const int64_t story_end = SceneTick(events, "first-visit", "end");
  ASSERT_GT(story_end, 0);
  std::vector<const Event*> later;
  for (const auto& e : events) {
    if (e.tick > story_end) later.push_back(&e);
  }
  std::vector<std::string> shown;
  std::vector<std::string> heard;
  float last_clock = 0;
  for (const Event* e : later) {
    if (e->ev == "pcx" && e->Str("name").starts_with("dane/klijet"))
      shown.push_back(e->Str("name"));
    if (e->ev == "clip" && !e->Str("name").starts_with("dane/muz")) heard.push_back(e->Str("name"));
    if (e->ev == "step") {
      EXPECT_EQ(e->Num("PassageOpen"), 1);
      last_clock = static_cast<float>(e->Num("CustomerClock"));
    }
  }
  // Each picture on both pages in turn: clock 25-26, 30-31, 35-36, 40-41, 46-47.
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "dane/klijet.pcx", "dane/klijet.pcx", "dane/klijet2.pcx", "dane/klijet2.pcx",
                       "dane/klijet3.pcx", "dane/klijet3.pcx", "dane/klijet.pcx", "dane/klijet.pcx",
                       "dane/klijet1.pcx", "dane/klijet1.pcx"}));
  const auto heard_once = [&](const char* name) {
    return std::count(heard.begin(), heard.end(), name) == 1;
  };
  EXPECT_TRUE(heard_once("dane/kszyk1.wav"));
  EXPECT_TRUE(heard_once("dane/puk.wav"));
  EXPECT_EQ(SceneTick(events, "first-visit", "begin", 1), -1);
  EXPECT_LT(last_clock, -400);  // the clock started again from -500

  // The music's turn due at clock 6..19 loads its clip but starts none. A step line
  // holds the state its passes saw: music turned and clips started since the step
  // before happened at its clock.
  const Event* before = nullptr;
  std::vector<int64_t> music_since;
  bool turned_late = false;
  for (const auto& e : events) {
    if (e.ev == "clip" && e.Str("name").starts_with("dane/muz")) music_since.push_back(e.tick);
    if (e.ev != "step") continue;
    const double clock = e.Num("CustomerClock");
    const bool late = clock >= 6 && clock <= 19;
    if (late && before && e.Num("MusicTurn") != before->Num("MusicTurn")) turned_late = true;
    for (const int64_t tick : music_since) {
      EXPECT_FALSE(late) << "a music clip started at tick " << tick << ", clock " << clock;
    }
    music_since.clear();
    before = &e;
  }
  EXPECT_TRUE(turned_late);
}

TEST(EmptyBasket, SixRollsEmptyTheBasketAndColour255PulsesUntilTheOven) {
  RunDir dir;
  const Replay replay = Play(dir, "empty_basket.txt", {"--trace-state"});
  const auto& events = replay.events;
  EXPECT_EQ(Count(events, "pcx", "dane/BULKI.pcx"), 2);  // on both pages
  EXPECT_EQ(Count(events, "clip", "dane/bulki.wav"), 1);
  const int64_t oven = SceneTick(events, "oven", "begin");
  ASSERT_GT(oven, 0);
  std::vector<double> pulse;
  std::vector<double> after_oven;
  for (const auto& e : Only(events, "step")) {
    if (e.tick < oven && e.Num("RollsUsed") > 119) pulse.push_back(e.Num("HighlightLevel"));
    if (e.tick > oven) {
      EXPECT_EQ(e.Num("RollsUsed"), 0);
      after_oven.push_back(e.Num("HighlightLevel"));
    }
  }
  // The first step after the oven redraws the strip, which sets the level to 4; the
  // pulse does not go on.
  ASSERT_GT(after_oven.size(), 2u);
  for (size_t i = 1; i < after_oven.size(); ++i) EXPECT_EQ(after_oven[i], 4) << "step " << i;
  // Ten steps a period, between 4 and 54 in steps of 10, from the sixth throw on.
  ASSERT_GT(pulse.size(), 20u);
  for (size_t i = 1; i < pulse.size(); ++i) {
    EXPECT_EQ(std::abs(pulse[i] - pulse[i - 1]), 10) << "step " << i;
    EXPECT_GE(pulse[i], 4);
    EXPECT_LE(pulse[i], 54);
  }
}

TEST(Cake, SpaceAtTheOvenWithTheCakeBakesNothing) {
  RunDir dir;
  const Replay replay = Play(dir, "cake.txt", {"--trace-state"});
  const auto& events = replay.events;
  const int64_t back = SceneTick(events, "passage-out", "end");
  ASSERT_GT(back, 0);
  EXPECT_EQ(SceneTick(events, "oven", "begin"), -1);
  bool requested = false;
  for (const auto& e : Only(events, "step")) {
    if (e.tick < back) continue;
    EXPECT_EQ(e.Num("CurrentRoom"), 0);
    EXPECT_EQ(e.Num("HeldItem"), 10);
    EXPECT_EQ(e.Num("RollsUsed"), 22);
    EXPECT_EQ(e.Num("ReturnEvent"), 0);  // no first-return pictures with the cake
    requested = requested || e.Num("BakeRequest") == 1;
  }
  EXPECT_TRUE(requested);
  EXPECT_EQ(Count(events, "load", "dane/tort5.obr"), 1);  // the cake on the top wall
}

TEST(Midnight, StepsMusicAndTheOvenGoOnWhenTheTimerStartsAgain) {
  RunDir dir;
  const Replay replay = Play(dir, "midnight.txt", {"--trace-state"});
  const auto& events = replay.events;
  const int64_t oven_begin = SceneTick(events, "oven", "begin");
  const int64_t oven_end = SceneTick(events, "oven", "end");
  ASSERT_GT(oven_begin, 0);
  int64_t previous = -1;
  int64_t midnight = -1;
  double last_timer = 0;
  for (const auto& e : Only(events, "step")) {
    if (e.Num("StepTimer") < last_timer) midnight = e.tick;
    last_timer = e.Num("StepTimer");
    // A step every second tick, but while the oven sequence blocks the loop.
    if (previous >= 0 && previous != oven_begin) {
      EXPECT_EQ(e.tick - previous, 2) << e.tick;
    }
    previous = e.tick;
  }
  EXPECT_EQ(midnight, oven_end);  // the timer passed midnight during the sequence
  EXPECT_EQ(Count(Inside(events, "oven"), "clip", "dane/din.wav"), 4);
  EXPECT_EQ(Pictures(Inside(events, "oven")).size(), 15u);
  int music_after = 0;
  for (const auto& clip : Only(events, "clip")) {
    music_after += clip.tick > oven_end && clip.Str("name").starts_with("dane/muz");
  }
  EXPECT_GE(music_after, 3);
  EXPECT_GT(previous, 440);  // steps until Esc at tick 450
  // Against the right wall the second throw uses a roll but launches none.
  const auto steps = Only(events, "step");
  const auto& last = steps.back();
  EXPECT_EQ(last.Num("HeroX"), 85);
  EXPECT_EQ(last.Num("RollsUsed"), 22);
  EXPECT_EQ(last.Num("RollFlight"), 0);
}

TEST(Volume, TheMenuPlaysAtTheLevelZeroVolumeWhateverTheSetting) {
  // volume.txt starts at level 5 and reaches the menu at tick 30, instructions.txt
  // at level 0 and at tick 20; both menus start "dane/muz8.wav" at once.
  RunDir loud, plain;
  Play(loud, "volume.txt", {"--wav", (loud.path() / "run.wav").string()});
  Play(plain, "instructions.txt", {"--wav", (plain.path() / "run.wav").string()});
  const std::string loud_wav = loud.Read("run.wav");
  const std::string plain_wav = plain.Read("run.wav");
  const double intro_ratio = Loudness(loud_wav, 2, 5) / Loudness(plain_wav, 2, 5);
  const double menu_ratio = Loudness(loud_wav, 32, 50) / Loudness(plain_wav, 22, 40);
  EXPECT_GT(intro_ratio, 1.5) << "the intro plays at the saved volume";
  EXPECT_NEAR(menu_ratio, 1.0, 0.05) << "the menu plays at the level-0 volume";
}

TEST(Stun, AMouseStunnedAloneWakesAfter61StepsAndGoesBackIn) {
  RunDir dir;
  const Replay replay = Play(dir, "stun.txt", {"--trace-state"});
  const auto steps = Only(replay.events, "step");
  int stunned = 0;
  int64_t woke = -1;
  for (const auto& e : steps) {
    if (e.Num("FrontMouseStunned") == 1) {
      ++stunned;
    } else if (stunned > 0 && woke < 0) {
      woke = e.tick;
    }
    EXPECT_EQ(e.Num("BackMouseStunned"), 0);
    EXPECT_EQ(e.Num("StoreroomKey"), 0);
  }
  EXPECT_EQ(stunned, 61);
  ASSERT_GT(woke, 0);
  // Back into its hole from its going-back phase, then hidden.
  std::vector<std::string> after;
  for (const auto& e : Only(replay.events, "pcx")) {
    if (e.tick >= woke && e.Str("name").starts_with("dane/mycz")) after.push_back(e.Str("name"));
  }
  EXPECT_EQ(after, (std::vector<std::string>{"dane/mycz3.pcx", "dane/mycz2.pcx", "dane/mycz1.pcx",
                                             "dane/mycz.pcx", "dane/mycz.pcx"}));
}

}  // namespace
}  // namespace replay_test
