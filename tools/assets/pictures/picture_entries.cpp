#include "core/assets.h"
#include "pictures/back_room.h"
#include "pictures/bakery.h"
#include "pictures/paint.h"
#include "pictures/screens.h"

namespace assets {

namespace {

Entry Pcx(const std::string& name, std::string what, int x, int y, int max_width, int max_height,
          std::function<Image()> draw, Mode mode = Mode::M640x480) {
  return PcxEntry(name, std::move(what), mode, x, y, max_width, max_height, std::move(draw));
}

// A piece of the bakery in some state, cut where the game shows it.
std::function<Image()> BakeryPiece(BakeryState state, int x, int y, int w, int h,
                                   bool hint = false) {
  return [=] {
    Image room = RenderBakery(state);
    if (hint) StampBasketHint(room);
    return Crop(room, x, y, w, h);
  };
}

void AddBakery(std::vector<Entry>& out) {
  out.push_back(Pcx("tlo.pcx", "the bakery: oven, basket, passage, broom corner, window", 0, 0, 640,
                    480, BakeryPiece({}, 0, 0, 640, 480)));
  out.push_back(Pcx("piec.pcx", "oven mouth, first fire state (top-left 96x59 is used)", 0, 0, 0, 0,
                    BakeryPiece({.fire = 0}, 295, 171, 96, 59)));
  out.push_back(Pcx("piec1.pcx", "oven mouth, second fire state", 0, 0, 0, 0,
                    BakeryPiece({.fire = 1}, 295, 171, 96, 59)));
  out.push_back(Pcx("blok.pcx", "boards and a barrel across the passage", 214, 185, 0, 0,
                    BakeryPiece({.block = true}, 214, 185, 52, 110)));
  out.push_back(Pcx("miotla1.pcx", "broom corner with the broom", 176, 368, 0, 0,
                    BakeryPiece({}, 176, 368, 72, 96)));
  out.push_back(Pcx("miotla.pcx", "broom corner without the broom", 176, 368, 0, 0,
                    BakeryPiece({.broom = false}, 176, 368, 72, 96)));
  Entry full =
      Pcx("BULKI1.pcx", "the basket full of rolls", 402, 0, 0, 0, BakeryPiece({}, 402, 0, 134, 66));
  out.push_back(full);
  Entry empty = Pcx("BULKI.pcx", "the empty basket with its hint in colour 255", 402, 0, 0, 0,
                    BakeryPiece({.rolls = false}, 402, 0, 134, 66, true));
  empty.pulsed = {255};
  out.push_back(empty);
  out.push_back(Pcx("klijet.pcx", "a customer at the window", 586, 146, 0, 0,
                    BakeryPiece({.customer = 0}, 586, 146, 54, 160)));
  out.push_back(Pcx("klijet2.pcx", "the customer talking", 600, 217, 0, 0,
                    BakeryPiece({.customer = 2}, 600, 217, 40, 60)));
  out.push_back(Pcx("klijet3.pcx", "the customer paying", 600, 200, 0, 0,
                    BakeryPiece({.customer = 3}, 600, 200, 40, 100)));
  out.push_back(Pcx("klijet1.pcx", "the customer gone, her coin on the sill", 586, 146, 0, 0,
                    BakeryPiece({.customer = 1}, 586, 146, 54, 160)));
  for (int k = 1; k <= 4; ++k) {
    out.push_back(Pcx("wcia" + std::to_string(k) + ".pcx",
                      "a flour sack tips over and spills, stage " + std::to_string(k), 433, 248, 0,
                      0, BakeryPiece({.spill = k}, 433, 248, 110, 88)));
  }
  for (int k = 1; k <= 4; ++k) {
    out.push_back(Pcx("wcio" + std::to_string(k) + ".pcx",
                      "a water bucket tips over, stage " + std::to_string(k), 419, 248, 0, 0,
                      BakeryPiece({.bucket = k}, 419, 248, 120, 88)));
  }
}

void AddScreens(std::vector<Entry>& out) {
  out.push_back(
      Pcx("reklama1.pcx", "opening advertisement of the bakery", 0, 0, 640, 480, OpeningAdvert));
  Entry menu = Pcx("pocz.pcx", "title and main menu: Graj, Ustawienia, Instrukcja, Wyjście", 0, 0,
                   640, 480, TitleMenu);
  menu.pulsed = {255, 254, 253, 252};
  menu.pulsed_min_y = kMenuTop;
  out.push_back(menu);
  Entry settings =
      Pcx("pocz1.pcx", "settings: Efekty dźwiękowe, Muzyka, Głośność, Powrót, mark sockets", 0,
          kMenuTop, 640, 480 - kMenuTop, SettingsMenu);
  settings.pulsed = {255, 254, 253, 252};
  out.push_back(settings);
  out.push_back(
      Pcx("ins.pcx", "instructions: goal, keys, mouse, hints", 0, 0, 640, 480, Instructions));
  out.push_back(Pcx("kuczy.pcx", "the baker holds up the key between the stunned mice", 0, 0, 640,
                    480, KeyFound));
  out.push_back(Pcx("reklama.pcx", "closing advertisement (message in the top-left 320x200)", 0, 0,
                    640, 480, ClosingAdvert));
  out.push_back(Pcx("reklama2.pcx", "farewell picture (message in the top-left 320x200)", 0, 0, 640,
                    480, FarewellAdvert));
}

}  // namespace

void AddPictureEntries(std::vector<Entry>& out) {
  AddScreens(out);
  AddBakery(out);
  out.push_back(Pcx("tlo1.pcx", "the back room: storeroom door, mouse holes, cake, passage", 0, 0,
                    640, 480, [] { return RenderBackRoom({}); }));
}

}  // namespace assets
