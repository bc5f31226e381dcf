#include "bakery_bench.h"

#include <algorithm>
#include <initializer_list>

#include "game/game.h"
#include "platform/kit/kit.h"
#include "platform/trace.h"

namespace game_test {
namespace {

// Every picture the bakery shows.
std::vector<std::string> BakeryPictures() {
  std::vector<std::string> names{"BULKI",   "BULKI1",  "miotla",  "miotla1",  "tlo",
                                 "tlo1",    "blok",    "piec",    "piec1",    "klijet",
                                 "klijet1", "klijet2", "klijet3", "KONIEC",   "KONIEC1",
                                 "KONIEC2", "KONIEC3", "KONIEC4", "KONIEC45", "KONIEC5"};
  auto numbered = [](const char* stem, int i) {
    std::string name(stem);
    name += std::to_string(i);
    return name;
  };
  for (int i = 0; i <= 7; ++i) {
    names.push_back(numbered("NEW", i));
    names.push_back(numbered("NEWb", i));
  }
  for (int i = 1; i <= 8; ++i) names.push_back(numbered("d", i));
  for (int i = 1; i <= 22; ++i) names.push_back(numbered("film", i));
  for (int i = 1; i <= 4; ++i) {
    names.push_back(numbered("wcia", i));
    names.push_back(numbered("wcio", i));
  }
  for (auto& n : names) n = std::string("dane/").append(n).append(".pcx");
  return names;
}

}  // namespace

int PictureColour(const std::string& name) {
  const auto names = BakeryPictures();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return 100 + static_cast<int>(i);
  }
  return -1;
}

BakeryDir::BakeryDir() {
  for (const auto& name : BakeryPictures()) Write(name, Pcx(PictureColour(name)));
  for (const char* name : {"dane/miotla.pcx", "dane/miotla1.pcx"}) {
    Write(name, Pcx(PictureColour(name), 100));
  }
  for (const char* name : {"kszyk", "kszyk1", "puk", "oo", "koniec"}) {
    Write("dane/" + std::string(name) + ".wav", Wav(1));
  }
  Write("dane/din.wav", Wav(10));
  Write("dane/bula.obr", MemoryImage(kRollColour));
  Write("dane/karaluch.ani", MemoryImage(kRoachColour));
  Write("dane/kuchasz.ani", MemoryImage(kHeroColour));
}

BakeryBench::BakeryBench(const BakeryDir& dir, std::vector<std::string> extra_args)
    : Bench(dir, std::move(extra_args)), trace_path_(dir.path() / "bench-trace.jsonl") {
  auto& g = this->g();
  auto& kit = g.machine.kit();
  auto& w = g.world;
  game::LoadImageFile(g, "dane/bula.obr", game::Bank::Small, 0);
  game::LoadImageFile(g, "dane/karaluch.ani", game::Bank::Medium, 0);
  game::LoadImageFile(g, "dane/kuchasz.ani", game::Bank::Large, 0);
  auto store = [&](int x1, int y1, int x2, int y2) {
    return static_cast<int16_t>(kit.SaveRect(x1, y1, x2, y2));
  };
  w.OvenRectA = store(0, 0, 95, 58);
  w.OvenRectB = store(0, 0, 95, 58);
  kit.SetDrawPage(1);
  w.FloorRect = store(240, 230, 559, 458);
  w.FloorRectLeft = store(240, 175, 295, 230);
  w.FloorRectRight = store(390, 175, 559, 230);
  w.TopStripRect = store(300, 0, 360, 230);
  w.RollStripRect = store(0, 0, 170, 30);
}

std::vector<Event> BakeryBench::Peek() {
  g().machine.trace().Flush();
  return ReadTrace(trace_path_);
}

std::vector<Shown> Pictures(const std::vector<Event>& trace) {
  std::vector<Shown> out;
  for (const auto& e : Only(trace, "pcx")) {
    out.push_back({e.Str("name"), static_cast<int>(e.Num("x")), static_cast<int>(e.Num("y"))});
  }
  return out;
}

std::vector<std::string> PictureNames(const std::vector<Event>& trace) {
  std::vector<std::string> out;
  for (const auto& e : Only(trace, "pcx")) out.push_back(e.Str("name"));
  return out;
}

std::vector<Heard> Clips(const std::vector<Event>& trace) {
  std::vector<Heard> out;
  for (const auto& e : Only(trace, "clip")) {
    out.push_back(
        {e.Str("name"), static_cast<int>(e.Num("rate")), static_cast<int>(e.Num("length"))});
  }
  return out;
}

}  // namespace game_test
