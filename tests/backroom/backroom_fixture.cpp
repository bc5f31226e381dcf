#include "backroom_fixture.h"

#include <string>

#include "game/game.h"
#include "graphics/banks.h"
#include "platform/kit/kit.h"
#include "platform/machine.h"
#include "platform/trace.h"

namespace game_test {
namespace {

// A memory-image file: the 7-byte header, then 1x1 image blocks of the given
// colours at the given byte offsets.
std::string MemoryImage(uint32_t length, const std::vector<std::pair<uint32_t, int>>& blocks) {
  std::string s{
      '\xFD', 0, 0, 0, 0, static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)};
  std::string data(length, '\0');
  for (const auto& [offset, colour] : blocks) data[offset + 4] = static_cast<char>(colour);
  return s + data;
}

const char* const kFrameSets[] = {"kuchas19", "kuchas20", "kuchas21", "kuchas22", "kuchasz8",
                                  "kuchas24", "kuchas23", "kuchasz9", "kuchas10", "kuchas52",
                                  "kuchas53", "kuchas54", "kuchas55"};

}  // namespace

int FrameColour(std::string_view set, int frame) {
  int i = 0;
  for (const char* name : kFrameSets) {
    if (set == name) return 100 + 3 * i + frame - 1;
    ++i;
  }
  return -1;
}

Backroom::Backroom(std::string_view script) {
  for (const char* set : kFrameSets) {
    dir_.Write("dane/" + std::string(set) + ".ani",
               MemoryImage(20605, {{0, FrameColour(set, 1)},
                                   {9300, FrameColour(set, 2)},
                                   {20600, FrameColour(set, 3)}}));
  }
  dir_.Write("dane/bula.obr", MemoryImage(5, {{0, kRollColour}}));
  dir_.Write("dane/ser.obr", MemoryImage(5, {{0, kCheeseColour}}));
  dir_.Write("dangler.obr", MemoryImage(5, {{0, kDanglerColour}}));
  dir_.Write("dane/tort.obr", MemoryImage(5, {{0, kCakeColour}}));
  for (int i = 1; i <= 7; ++i) {
    dir_.Write("dane/tort" + std::to_string(i) + ".obr", MemoryImage(5, {{0, kCakeColour + i}}));
  }
  for (const char* name :
       {"puk", "bulki", "miotla", "hi", "kszyk", "ptak", "tort", "fanfara", "lu", "koniec"}) {
    dir_.Write("dane/" + std::string(name) + ".wav", Wav(1));
  }
  std::vector<std::string> args;
  if (!script.empty()) {
    dir_.Write("script.txt", script);
    args = {"--script", (dir_.path() / "script.txt").string(), "--tail-ticks", "2000"};
  }
  bench_ = std::make_unique<Bench>(dir_, args);
  game::Game& game = g();
  game.settings.MusicSetting = 20;  // effects on
  game.settings.SoundOff = 0;
  game::LoadImageFile(game, "dane/bula.obr", game::Bank::Small, 0);
  game::LoadImageFile(game, "dane/ser.obr", game::Bank::Small, 2600);
  game::LoadImageFile(game, "dangler.obr", game::Bank::Medium, 13800);
  auto& kit = game.machine.kit();
  auto& w = game.world;
  w.RollStripRect = static_cast<int16_t>(kit.SaveRect(0, 0, 170, 30));
  w.TopStripRect = static_cast<int16_t>(kit.SaveRect(300, 0, 360, 230));
  w.FloorRect = static_cast<int16_t>(kit.SaveRect(97, 180, 410, 347));
}

Backroom::~Backroom() = default;

game::Game& Backroom::g() { return bench_->g(); }
game::WorldState& Backroom::w() { return bench_->g().world; }

void Backroom::Mark() { bench_->machine().trace().Emit("mark"); }

// Read while the game lives on: the bench writes its trace to this file.
std::vector<Event> Backroom::Trace() {
  bench_->machine().trace().Flush();
  return ReadTrace(dir_.path() / "bench-trace.jsonl");
}

std::vector<std::vector<Event>> Backroom::Calls() {
  std::vector<std::vector<Event>> calls(1);
  for (const auto& e : Trace()) {
    if (e.ev == "mark") {
      calls.emplace_back();
    } else {
      calls.back().push_back(e);
    }
  }
  return calls;
}

int Backroom::RowOf(int x, int colour) {
  auto& kit = g().machine.kit();
  for (int y = 0; y < kit.height(); ++y) {
    if (kit.Pixel(kit.draw_page(), x, y) == colour) return y;
  }
  return -1;
}

uint8_t Backroom::Pixel(int x, int y) {
  auto& kit = g().machine.kit();
  return kit.Pixel(kit.draw_page(), x, y);
}

void Backroom::ClearPage() {
  auto& kit = g().machine.kit();
  kit.SetClipRect(0, 0, 639, 479);
  kit.FillRect(1, 0, 0, 0, 639, 479);
}

std::vector<std::string> Names(const std::vector<Event>& events, std::string_view ev) {
  std::vector<std::string> names;
  for (const auto& e : events) {
    if (e.ev == ev) names.push_back(e.Str("name"));
  }
  return names;
}

int Count(const std::vector<Event>& events, std::string_view ev, std::string_view name) {
  int n = 0;
  for (const auto& e : events) n += e.ev == ev && e.Str("name") == name ? 1 : 0;
  return n;
}

}  // namespace game_test
