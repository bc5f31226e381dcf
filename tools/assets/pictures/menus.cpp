// The title screen with the main menu, and the lower part of it for the settings.
#include <cmath>

#include "cast/props.h"
#include "pictures/paint.h"
#include "pictures/screens.h"

namespace assets {

namespace {

constexpr char kItemFont[] = "DejaVu Serif Bold 26";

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

// An item: dark outline drawn into the picture, the letters stamped in `colour` later.
struct Item {
  const char* text;
  double x, y;
  uint8_t colour;
};

void ItemOutlines(cairo_t* cr, const std::vector<Item>& items) {
  for (const Item& item : items) OutlinedText(cr, item.text, kItemFont, item.x, item.y, 2, 2);
}

void StampItems(Image& image, const std::vector<Item>& items, int shift_y) {
  for (const Item& item : items) {
    Canvas mask(image.width, image.height);
    cairo_set_source_rgb(mask.cr(), 1, 1, 1);
    DrawText(mask.cr(), item.text, kItemFont, item.x, item.y + shift_y);
    Stamp(image, mask, item.colour);
  }
}

constexpr char kTitleFont[] = "DejaVu Serif Bold 66";
constexpr char kMottoFont[] = "DejaVu Serif Italic 15";

int Width(const char* text, const char* font) {
  Canvas probe(8, 8);
  return DrawText(probe.cr(), text, font, 0, 0).width;
}

double Centre(const char* text) { return 320 - Width(text, kItemFont) / 2.0; }

void Title(cairo_t* cr) {
  InkRamp(cr, 0, 0, 0, kMenuTop, {2, 61, 64});
  cairo_paint(cr);
  Speckle(cr, 0, 0, 640, kMenuTop, 63, 300, 92);
  // Wheat ears fanned behind the title.
  for (int k = -6; k <= 6; ++k)
    cast::DrawWheatEar(cr, 320, 170, 120 + (6 - std::abs(k)) * 6, k * 0.22);
  const double title_x = 320 - Width("Piekarnia", kTitleFont) / 2.0;
  OutlinedText(cr, "Piekarnia", kTitleFont, title_x, 26, 108, 61);
  // A shine along the letters' tops: the same text clipped to its upper part.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 30, 640, 30);
  cairo_clip(cr);
  Ink(cr, 101);
  DrawText(cr, "Piekarnia", kTitleFont, title_x, 26);
  cairo_restore(cr);
  const char* motto = "gorące bułki, karaluchy i jeden tort";
  OutlinedText(cr, motto, kMottoFont, 320 - Width(motto, kMottoFont) / 2.0, 118, 56, 4);
  RollRow(cr, 140);
  // The beam between the title and the board.
  cairo_rectangle(cr, 0, kMenuTop - 8, 640, 8);
  InkRamp(cr, 0, kMenuTop - 8, 0, kMenuTop, {82, 66});
  FillOutline(cr, 61, 1);
}

const std::vector<Item>& MainItems() {
  static const std::vector<Item> items = {
      {"Graj", Centre("Graj"), 196, 255},
      {"Ustawienia", Centre("Ustawienia"), 266, 254},
      {"Instrukcja", Centre("Instrukcja"), 336, 253},
      {"Wyjście", Centre("Wyjście"), 406, 252},
  };
  return items;
}

// The settings items in screen rows: the marks come at (500, 200) and (500, 300), the
// volume bar at row 400 from x 400.
const std::vector<Item>& SettingsItems() {
  static const std::vector<Item> items = {
      {"Efekty dźwiękowe", 60, 194, 255},
      {"Muzyka", 60, 294, 254},
      {"Głośność", 60, 384, 253},
      {"Powrót", 60, 436, 252},
  };
  return items;
}

void SettingsBoard(cairo_t* cr) {
  Board(cr, kMenuTop, 480 - kMenuTop);
  ItemOutlines(cr, SettingsItems());
  // Sockets for the two marks and the groove of the volume bar.
  for (double y : {200.0, 300.0}) {
    cairo_rectangle(cr, 494, y - 6, 34, 32);
    InkRamp(cr, 494, y - 6, 528, y + 26, {4, 14});
    FillOutline(cr, 76, 2);
  }
  cairo_rectangle(cr, 394, 394, 246, 32);
  InkRamp(cr, 394, 394, 394, 426, {4, 14});
  FillOutline(cr, 76, 2);
  OutlinedText(cr, "wł.", "DejaVu Sans Bold 11", 538, 204, 50, 4);
  OutlinedText(cr, "wł.", "DejaVu Sans Bold 11", 538, 304, 50, 4);
  OutlinedText(cr, "cicho", "DejaVu Sans 10", 398, 430, 44, 4);
  OutlinedText(cr, "głośno", "DejaVu Sans 10", 588, 430, 44, 4);
  OutlinedText(cr, "Strzałki: wybór    Enter: zmiana", "DejaVu Sans 10", 420, 458, 40, 4);
}

}  // namespace

Image TitleMenu() {
  Image image = Render(
      640, 480,
      [](cairo_t* cr) {
        Title(cr);
        Board(cr, kMenuTop, 480 - kMenuTop);
        ItemOutlines(cr, MainItems());
        RollRow(cr, 455);
      },
      Dithered(8));
  StampItems(image, MainItems(), 0);
  return image;
}

Image SettingsMenu() {
  Image image = Render(
      640, 480 - kMenuTop,
      [](cairo_t* cr) {
        cairo_translate(cr, 0, -kMenuTop);
        SettingsBoard(cr);
      },
      Dithered(8));
  StampItems(image, SettingsItems(), -kMenuTop);
  return image;
}

}  // namespace assets
