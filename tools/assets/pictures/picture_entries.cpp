#include "core/assets.h"
#include "core/render.h"
#include "pictures/back_room.h"
#include "pictures/bakery.h"
#include "pictures/screens.h"

namespace assets {

namespace {

Entry Pcx(const std::string& name, std::string what, int x, int y, int max_width, int max_height,
          std::function<Image()> draw, Mode mode = Mode::M640x480) {
  return PcxEntry(name, std::move(what), mode, x, y, max_width, max_height, std::move(draw));
}

// A piece of the bakery in some state, cut where the game shows it, with the text it
// shows.
Entry Piece(const std::string& name, std::string what, int x, int y, BakeryState state, int px,
            int py, int w, int h) {
  Entry entry = PcxEntry(name, std::move(what), Mode::M640x480, x, y, 0, 0,
                         [=] { return Crop(RenderBakery(state), px, py, w, h); });
  entry.text = Cut(BakeryText(state), px, py, w, h);
  return entry;
}

void AddBakery(std::vector<Entry>& out) {
  out.push_back(Piece("tlo.pcx", "the bakery: oven, basket, passage, broom corner, window", 0, 0,
                      {}, 0, 0, 640, 480));
  out.push_back(Piece("piec.pcx", "oven mouth, first fire state (top-left 96x59 is used)", 0, 0,
                      {.fire = 0}, 295, 171, 96, 59));
  out.push_back(
      Piece("piec1.pcx", "oven mouth, second fire state", 0, 0, {.fire = 1}, 295, 171, 96, 59));
  out.push_back(Piece("blok.pcx", "boards and a barrel across the passage", 214, 185,
                      {.block = true}, 214, 185, 52, 110));
  out.push_back(
      Piece("miotla1.pcx", "broom corner with the broom", 176, 368, {}, 176, 368, 72, 96));
  out.push_back(Piece("miotla.pcx", "broom corner without the broom", 176, 368, {.broom = false},
                      176, 368, 72, 96));
  out.push_back(Piece("BULKI1.pcx", "the basket full of rolls", 402, 0, {}, 402, 0, 134, 66));
  Entry empty = Piece("BULKI.pcx", "the empty basket with its hint in colour 255", 402, 0,
                      {.rolls = false, .hint = true}, 402, 0, 134, 66);
  empty.pulsed = {255};
  out.push_back(empty);
  out.push_back(Piece("klijet.pcx", "the customer comes to the window", 586, 146, {.customer = 0},
                      586, 146, 54, 160));
  out.push_back(
      Piece("klijet2.pcx", "the customer talking", 600, 217, {.customer = 2}, 600, 217, 40, 60));
  out.push_back(Piece("klijet3.pcx", "the customer paying, a coin in her hand", 600, 200,
                      {.customer = 3}, 600, 200, 40, 100));
  out.push_back(Piece("klijet1.pcx", "the customer gone, her coin on the sill", 586, 146,
                      {.customer = 1}, 586, 146, 54, 160));
  for (int k = 1; k <= 4; ++k) {
    out.push_back(Piece("wcia" + std::to_string(k) + ".pcx",
                        "a flour sack tips over and spills, stage " + std::to_string(k), 433, 248,
                        {.spill = k}, 433, 248, 110, 88));
  }
  for (int k = 1; k <= 4; ++k) {
    out.push_back(Piece("wcio" + std::to_string(k) + ".pcx",
                        "a water bucket tips over, stage " + std::to_string(k), 419, 248,
                        {.bucket = k}, 419, 248, 120, 88));
  }
}

void AddScreens(std::vector<Entry>& out) {
  auto screen = [](const char* name, const char* what, int y, std::function<Drawing()> drawing) {
    return PictureEntry(name, what, Mode::M640x480, 0, y, 640, 480 - y, std::move(drawing));
  };
  out.push_back(screen("reklama1.pcx", "opening advertisement of the bakery", 0, OpeningAdvert));
  Entry menu = screen("pocz.pcx", "title and main menu: Graj, Ustawienia, Instrukcja, Wyjście", 0,
                      TitleMenu);
  menu.pulsed = {255, 254, 253, 252};
  menu.pulsed_min_y = kMenuTop;
  out.push_back(menu);
  Entry settings =
      screen("pocz1.pcx", "settings: Efekty dźwiękowe, Muzyka, Głośność, Powrót, mark sockets",
             kMenuTop, SettingsMenu);
  settings.pulsed = {255, 254, 253, 252};
  out.push_back(settings);
  out.push_back(screen("ins.pcx", "instructions: goal, keys, mouse, hints", 0, Instructions));
  out.push_back(
      screen("kuczy.pcx", "the baker holds up the key between the stunned mice", 0, KeyFound));
  out.push_back(screen("reklama.pcx", "closing advertisement (message in the top-left 320x200)", 0,
                       ClosingAdvert));
  out.push_back(screen("reklama2.pcx", "farewell picture (message in the top-left 320x200)", 0,
                       FarewellAdvert));
}

}  // namespace

void AddPictureEntries(std::vector<Entry>& out) {
  AddScreens(out);
  AddBakery(out);
  Entry back_room = Pcx("tlo1.pcx", "the back room: storeroom door, mouse holes, cake, passage", 0,
                        0, 640, 480, [] { return RenderBackRoom({}); });
  back_room.text = BackRoomText();
  out.push_back(back_room);
}

}  // namespace assets
