// The title screen with the main menu, and the lower part of it for the settings.
#include <algorithm>
#include <cmath>

#include "cast/props.h"
#include "core/logo.h"
#include "core/text.h"
#include "pictures/paint.h"
#include "pictures/screens.h"

namespace assets {

namespace {

// The wooden board behind the items, from row `top` down (in picture rows).
void Board(cairo_t* cr, double top, double height) {
  Planks(cr, 0, top, 640, height, 26, 91);
  cairo_rectangle(cr, 0, top, 640, height);
  cairo_save(cr);
  cairo_clip(cr);
  // Darken towards the edges, like lamplight on the middle.
  cairo_pattern_t* shade =
      cairo_pattern_create_radial(320, top + height * 0.45, 80, 320, top + height * 0.45, 420);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.55);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
  cairo_new_path(cr);
}

// Bread rolls as corner ornaments.
void RollRow(cairo_t* cr, double y) {
  for (int k = 0; k < 3; ++k) {
    cast::DrawRoll(cr, 40 + k * 22, y + (k % 2) * 6, 14, 10);
    cast::DrawRoll(cr, 600 - k * 22, y + (k % 2) * 6, 14, 10);
  }
}

constexpr int kSettingsPanel = 2, kSettingsRing = 68;

// An item of a menu: its letters in its pulsing colour, a dark ring round them.
TextLabel Item(const char* text, int x, int y, uint8_t colour) {
  return {text, Face::Title, x, y, colour, 2, 0};
}

const std::vector<TextLabel>& MainItems() {
  static const std::vector<TextLabel> items = {
      Centred(Item("Graj", 320, 196, 255)),
      Centred(Item("Ustawienia", 320, 266, 254)),
      Centred(Item("Instrukcja", 320, 336, 253)),
      Centred(Item("Wyjście", 320, 406, 252)),
  };
  return items;
}

// The settings items in screen rows: the marks come at (500, 200) and (500, 300), the
// volume bar at row 400 from x 400. They pulse in orange, the chosen one down to a
// dark brown: on a near-black panel, with a brown ring round the letters, they read in
// every step of the pulse.
TextLabel SettingsItem(const char* text, int y, uint8_t colour) {
  return {text, Face::Title, 60, y, colour, kSettingsRing};
}

const std::vector<TextLabel>& SettingsItems() {
  static const std::vector<TextLabel> items = {
      SettingsItem("Efekty dźwiękowe", 194, 255),
      SettingsItem("Muzyka", 294, 254),
      SettingsItem("Głośność", 384, 253),
      SettingsItem("Powrót", 436, 252),
  };
  return items;
}

const char kMotto[] = "gorące bułki, karaluchy i jeden tort";

void Title(cairo_t* cr) {
  InkRamp(cr, 0, 0, 0, kMenuTop, {2, 61, 64});
  cairo_paint(cr);
  Speckle(cr, 0, 0, 640, kMenuTop, 63, 300, 92);
  // Wheat ears fanned behind the title.
  for (int k = -6; k <= 6; ++k)
    cast::DrawWheatEar(cr, 320, 170, 120 + (6 - std::abs(k)) * 6, k * 0.22);
  RollRow(cr, 140);
  // The beam between the title and the board.
  cairo_rectangle(cr, 0, kMenuTop - 8, 640, 8);
  InkRamp(cr, 0, kMenuTop - 8, 0, kMenuTop, {82, 66});
  FillOutline(cr, 61, 1);
}

// The title "Piekarnia": golden letters banded down to orange, lit on their upper left,
// in a thick dark outline with a shadow.
void TitleLogo(Image& image) {
  const Image logo = Logo("Piekarnia", {.face = Face::Title,
                                        .bands = {104, 106, 110, 114, 120},
                                        .highlight = 101,
                                        .outline = 61,
                                        .outline_width = 2,
                                        .shadow = 2,
                                        .shadow_offset = 3,
                                        .roll_dots = true});
  PasteOver(image, logo, 320 - logo.width / 2, 22);
}

std::vector<TextLabel> SettingsText() {
  std::vector<TextLabel> text = SettingsItems();
  for (int y : {204, 304}) text.push_back({"wł.", Face::Label, 538, y, 50, 4});
  text.push_back({"cicho", Face::Note, 398, 430, 44, 4});
  text.push_back({"głośno", Face::Note, 588, 430, 44, 4});
  // The hint at the top, away from the items.
  text.push_back({"Strzałki: wybór    Enter: zmiana", Face::Note, 398, 174, 44, 4});
  return text;
}

void SettingsBoard(cairo_t* cr) {
  Board(cr, kMenuTop, 480 - kMenuTop);
  // The dark panel behind the items, set into the board: a lit lower edge, a shaded
  // upper one.
  int width = 0;
  for (const TextLabel& item : SettingsItems())
    width = std::max(width, TextWidth(item.text, item.face));
  const double x0 = 44, y0 = 186, x1 = 60 + width + 16, y1 = 476;
  cairo_rectangle(cr, x0 - 3, y0 - 3, x1 - x0 + 6, y1 - y0 + 6);
  Ink(cr, 61);
  cairo_fill(cr);
  cairo_rectangle(cr, x0 - 1, y1, x1 - x0 + 2, 2);
  Ink(cr, 84);
  cairo_fill(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  Ink(cr, kSettingsPanel);
  cairo_fill(cr);
  // Sockets for the two marks and the groove of the volume bar.
  for (double y : {200.0, 300.0}) {
    cairo_rectangle(cr, 494, y - 6, 34, 32);
    InkRamp(cr, 494, y - 6, 528, y + 26, {4, 14});
    FillOutline(cr, 76, 2);
  }
  cairo_rectangle(cr, 394, 394, 246, 32);
  InkRamp(cr, 394, 394, 394, 426, {4, 14});
  FillOutline(cr, 76, 2);
}

}  // namespace

Drawing TitleMenu() {
  std::vector<TextLabel> text = MainItems();
  text.push_back(Centred({kMotto, Face::Italic, 320, 116, 56, 4}));
  return {640, 480,
          [](cairo_t* cr) {
            Title(cr);
            Board(cr, kMenuTop, 480 - kMenuTop);
            RollRow(cr, 455);
          },
          TitleLogo, text};
}

Drawing SettingsMenu() {
  return {640,
          480 - kMenuTop,
          [](cairo_t* cr) {
            cairo_translate(cr, 0, -kMenuTop);
            SettingsBoard(cr);
          },
          {},
          Shifted(SettingsText(), 0, -kMenuTop)};
}

}  // namespace assets
