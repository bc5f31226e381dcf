// Manifest entries of the picture sequences: where each picture is shown, how large it
// may be there, and what draws it. They are listed in the order the scenes first show
// them, so the contact sheet reads as the story.
#include <map>
#include <set>

#include "films/scenes.h"
#include "films/sequences.h"

namespace assets {

namespace {

// "text" k, built by appending.
std::string Numbered(std::string text, int k) {
  text += std::to_string(k);
  return text;
}

// "stem" k ".pcx", built by appending (g++ 12 warns falsely on literal + string).
std::string Pcx(std::string stem, int k) {
  stem += std::to_string(k);
  stem += ".pcx";
  return stem;
}

void AddOven(std::vector<Entry>& out) {
  constexpr Mode kBig = Mode::M640x480;
  // The bakery's floor and oven are redrawn after the work; above row 171/175 the
  // pictures stay on screen, so there they keep the room as it is. They end within the
  // floor (row 458, column 559).
  const char* what[] = {
      "reaches for the peel",          "stands at the oven",      "lifts the peel",
      "pushes the peel into the oven", "peel deep in the oven",   "brings out the rolls",
      "pulls out a peel of rolls",     "holds up the fresh rolls"};
  for (bool blocked : {false, true}) {
    for (int k = 0; k <= 7; ++k) {
      const int x = k <= 1 ? 243 : 242, y = k == 0 ? 151 : k == 1 ? 146 : 143;
      out.push_back(PcxEntry(
          Pcx(blocked ? "NEWb" : "NEW", k),
          std::string("the baker ") + what[k] + (blocked ? " (passage still blocked)" : ""), kBig,
          x, y, 559 - x + 1, 458 - y + 1, [k, blocked] { return OvenFrame(k, blocked); }));
    }
  }
  const char* broom[] = {"",
                         "stands at the oven with the broom",
                         "lowers the broom",
                         "points the broom at the oven",
                         "broom in the oven mouth",
                         "sweeps the embers to the left",
                         "sweeps the embers to the right",
                         "rolls tumble out onto the sill",
                         "holds the broom up over the fresh rolls"};
  for (int k = 1; k <= 8; ++k) {
    out.push_back(PcxEntry(Pcx("d", k), std::string("the baker ") + broom[k], kBig, 287, 171,
                           559 - 287 + 1, 458 - 171 + 1, [k] { return BroomOvenFrame(k); }));
  }
}

void AddFilms(std::vector<Entry>& out) {
  constexpr Mode kSmall = Mode::M320x200;
  for (int k : {1, 4}) {
    out.push_back(PictureEntry(Pcx("film", k), "first customer's story, full screen", kSmall, 0, 0,
                               320, 200, [k] { return VisitFilm(k); }));
  }
  for (int k : {3, 2}) {
    out.push_back(PictureEntry(Pcx("film", k), "first customer's story, right part", kSmall, 150, 0,
                               170, 200, [k] { return VisitFilm(k); }));
  }
  out.push_back(PictureEntry("film10.pcx", "overrun ending, full screen", kSmall, 0, 0, 320, 200,
                             [] { return OverrunFilm(10); }));
  // The inset pictures cover the one before them (film11 covers film5's place).
  for (int k = 5; k <= 9; ++k) {
    out.push_back(PictureEntry(Pcx("film", k), Numbered("overrun ending, inset ", k), kSmall, 183,
                               126, 137, 74, [k] { return OverrunFilm(k); }));
  }
  for (int k = 11; k <= 22; ++k) {
    out.push_back(PictureEntry(Pcx("film", k), Numbered("overrun ending, panel ", k), kSmall, 147,
                               58, 173, 142, [k] { return OverrunFilm(k); }));
  }
  for (int k : {0, 1, 2, 3, 4, 5, 45}) {
    out.push_back(PictureEntry(k == 0 ? "KONIEC.pcx" : Pcx("KONIEC", k),
                               Numbered("end title, frame ", k), kSmall, 30, 70, 290, 130,
                               [k] { return EndTitle(k); }));
  }
  // The line "Masz klucz do magazynku." is drawn at row 150, below the pictures.
  for (int k = 3; k <= 16; ++k) {
    out.push_back(PictureEntry(Pcx("klucz", k), Numbered("key close-up, frame ", k), kSmall, 120,
                               50, 200, 100, [k] { return KeyCloseUp(k); }));
  }
  out.push_back(PictureEntry("film25.pcx", "final film, full screen", kSmall, 0, 0, 320, 200,
                             [] { return FinaleFilm(25); }));
  for (int k : {23, 24}) {
    out.push_back(PictureEntry(Pcx("film", k), Numbered("final film, inset ", k), kSmall, 121, 42,
                               199, 158, [k] { return FinaleFilm(k); }));
  }
  for (int k = 31; k <= 40; ++k) {
    out.push_back(PictureEntry(Pcx("film", k), Numbered("final film, panel ", k), kSmall, 107, 39,
                               213, 161, [k] { return FinaleFilm(k); }));
  }
}

void AddBackRoom(std::vector<Entry>& out) {
  constexpr Mode kBig = Mode::M640x480;
  // The back mouse lies in the floor patch restored every step (up to 410, 347).
  for (int k = 0; k <= 10; ++k) {
    out.push_back(PcxEntry(k == 0 ? "mych.pcx" : Pcx("mych", k),
                           k == 0    ? "back mouse hole, empty"
                           : k == 10 ? "back mouse stunned"
                                     : Numbered("back mouse coming out ", k),
                           kBig, 104, 189, 410 - 104 + 1, 347 - 189 + 1,
                           [k] { return BackMouse(k); }));
  }
  // The front mouse lies below the room's clip (row 347), where nothing is restored.
  for (int k = 0; k <= 6; ++k) {
    out.push_back(PcxEntry(k == 0 ? "mycz.pcx" : Pcx("mycz", k),
                           k == 0   ? "front mouse hole, empty"
                           : k == 6 ? "front mouse stunned"
                                    : Numbered("front mouse coming out ", k),
                           kBig, 244, 350, 640 - 244, 480 - 350, [k] { return FrontMouse(k); }));
  }
  const char* door[] = {"storeroom door shut, unlocked", "storeroom door ajar",
                        "storeroom door open on the storeroom"};
  for (int k = 0; k <= 2; ++k) {
    out.push_back(
        PcxEntry(Pcx("drzwi", k), door[k], kBig, 184, 97, 82, 125, [k] { return DoorFrame(k); }));
  }
}

}  // namespace

void AddFilmEntries(std::vector<Entry>& out) {
  std::vector<Entry> entries;
  AddOven(entries);
  AddFilms(entries);
  AddBackRoom(entries);
  std::map<std::string, Entry> by_name;
  for (Entry& entry : entries) by_name.emplace(entry.name, std::move(entry));
  // In the order the scenes first show them; any the scenes never show come last.
  std::set<std::string> listed;
  for (const Scene& scene : Scenes())
    for (const auto& step : scene.steps)
      for (const Action& action : step) {
        auto it = by_name.find(action.picture);
        if (action.op != Action::Op::Show || it == by_name.end() || listed.count(action.picture)) {
          continue;
        }
        listed.insert(action.picture);
        out.push_back(it->second);
      }
  for (auto& [name, entry] : by_name) {
    if (!listed.count(name)) out.push_back(entry);
  }
}

}  // namespace assets
