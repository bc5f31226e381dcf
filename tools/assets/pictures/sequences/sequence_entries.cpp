// Manifest entries of the picture sequences: where each is shown and how large it may be.
#include "pictures/sequences/sequence_entries.h"

#include "pictures/sequences/sequences.h"

namespace assets {

namespace {

Entry Frame(const std::string& name, const std::string& what, Mode mode, int x, int y,
            int max_width, int max_height, std::function<Image()> draw) {
  Entry entry;
  entry.name = "dane/" + name;
  entry.kind = Kind::Pcx;
  entry.what = what;
  entry.mode = mode;
  entry.x = x;
  entry.y = y;
  entry.max_width = max_width;
  entry.max_height = max_height;
  entry.make = [draw = std::move(draw)] { return EncodePcx(draw()); };
  return entry;
}

std::string N(int k) { return std::to_string(k); }

}  // namespace

void AddSequenceEntries(std::vector<Entry>& out) {
  constexpr Mode kBig = Mode::M640x480, kSmall = Mode::M320x200;
  // Oven work: the bakery rows 143-174 above the restored rectangles stay on screen,
  // so the pictures keep the room there; they end within the floor (row 458, column 559).
  for (bool blocked : {false, true}) {
    for (int k = 0; k <= 7; ++k) {
      const int x = k <= 1 ? 243 : 242, y = k == 0 ? 151 : k == 1 ? 146 : 143;
      out.push_back(Frame(std::string(blocked ? "NEWb" : "NEW") + N(k) + ".pcx",
                          "the baker at work at the oven, frame " + N(k) +
                              (blocked ? " (passage still blocked)" : ""),
                          kBig, x, y, 559 - x + 1, 458 - y + 1,
                          [k, blocked] { return OvenFrame(k, blocked); }));
    }
  }
  for (int k = 1; k <= 8; ++k) {
    out.push_back(Frame("d" + N(k) + ".pcx", "the baker sweeps out the oven, frame " + N(k), kBig,
                        287, 171, 559 - 287 + 1, 458 - 171 + 1, [k] { return BroomOvenFrame(k); }));
  }
  for (int k : {1, 4}) {
    out.push_back(Frame("film" + N(k) + ".pcx", "first customer's story, full screen", kSmall, 0, 0,
                        0, 0, [k] { return VisitFilm(k); }));
  }
  for (int k : {3, 2}) {
    out.push_back(Frame("film" + N(k) + ".pcx", "first customer's story, right part", kSmall, 150,
                        0, 0, 0, [k] { return VisitFilm(k); }));
  }
  out.push_back(Frame("film10.pcx", "overrun ending, full screen", kSmall, 0, 0, 0, 0,
                      [] { return OverrunFilm(10); }));
  for (int k = 5; k <= 9; ++k) {
    out.push_back(Frame("film" + N(k) + ".pcx", "overrun ending, frame " + N(k), kSmall, 183, 126,
                        0, 0, [k] { return OverrunFilm(k); }));
  }
  for (int k = 11; k <= 22; ++k) {
    out.push_back(Frame("film" + N(k) + ".pcx", "overrun ending, frame " + N(k), kSmall, 147, 58, 0,
                        0, [k] { return OverrunFilm(k); }));
  }
  for (int k : {0, 1, 2, 3, 4, 5, 45}) {
    out.push_back(Frame(k == 0 ? "KONIEC.pcx" : "KONIEC" + N(k) + ".pcx",
                        "end title, frame " + N(k), kSmall, 30, 70, 0, 0,
                        [k] { return EndTitle(k); }));
  }
  for (int k = 3; k <= 16; ++k) {
    out.push_back(Frame("klucz" + N(k) + ".pcx", "key close-up, frame " + N(k), kSmall, 120, 50, 0,
                        0, [k] { return KeyCloseUp(k); }));
  }
  out.push_back(Frame("film25.pcx", "final film, full screen", kSmall, 0, 0, 0, 0,
                      [] { return FinaleFilm(25); }));
  for (int k : {23, 24}) {
    out.push_back(Frame("film" + N(k) + ".pcx", "final film, frame " + N(k), kSmall, 121, 42, 0, 0,
                        [k] { return FinaleFilm(k); }));
  }
  for (int k = 31; k <= 40; ++k) {
    out.push_back(Frame("film" + N(k) + ".pcx", "final film, frame " + N(k), kSmall, 107, 39, 0, 0,
                        [k] { return FinaleFilm(k); }));
  }
  // The back mouse lies in the floor area restored every step (up to 410, 347).
  for (int k = 0; k <= 10; ++k) {
    out.push_back(Frame(k == 0 ? "mych.pcx" : "mych" + N(k) + ".pcx",
                        k == 0    ? "back mouse hole, empty"
                        : k == 10 ? "back mouse stunned"
                                  : "back mouse coming out " + N(k),
                        kBig, 104, 189, 410 - 104 + 1, 347 - 189 + 1,
                        [k] { return BackMouse(k); }));
  }
  // The front mouse lies below the room's clip (row 347), where nothing is restored.
  for (int k = 0; k <= 6; ++k) {
    out.push_back(Frame(k == 0 ? "mycz.pcx" : "mycz" + N(k) + ".pcx",
                        k == 0   ? "front mouse hole, empty"
                        : k == 6 ? "front mouse stunned"
                                 : "front mouse coming out " + N(k),
                        kBig, 244, 350, 0, 0, [k] { return FrontMouse(k); }));
  }
  for (int k = 0; k <= 2; ++k) {
    out.push_back(Frame("drzwi" + N(k) + ".pcx", "storeroom door opening, frame " + N(k), kBig, 184,
                        97, 82, 125, [k] { return DoorFrame(k); }));
  }
}

}  // namespace assets
