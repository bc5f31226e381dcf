// Instructions, the three advertisements and the key scene.
#include "pictures/screens.h"

#include <cmath>

#include "cast/baker.h"
#include "cast/mouse.h"
#include "cast/props.h"
#include "pictures/back_room.h"
#include "pictures/paint.h"

namespace assets {

namespace {

// Dark warm backdrop with a thin double frame.
void Backdrop(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  InkRamp(cr, x, y, x, y + h, {62, 61, 62});
  cairo_fill(cr);
  Speckle(cr, x, y, w, h, 64, static_cast<int>(w * h / 300), 101);
  cairo_rectangle(cr, x + 6.5, y + 6.5, w - 13, h - 13);
  Ink(cr, 96);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, x + 11.5, y + 11.5, w - 23, h - 23);
  Ink(cr, 70);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Lines(cairo_t* cr, double x, double y, double step, const char* font, int fill,
           std::initializer_list<const char*> lines) {
  for (const char* line : lines) {
    OutlinedText(cr, line, font, x, y, fill, 2);
    y += step;
  }
}

void Heading(cairo_t* cr, const char* text, double x, double y) {
  OutlinedText(cr, text, "DejaVu Serif Bold 15", x, y, 106, 61);
}

}  // namespace

Image Instructions() {
  return Render(
      640, 480,
      [](cairo_t* cr) {
        Backdrop(cr, 0, 0, 640, 480);
        const TextSize title =
            CentredText(cr, "Instrukcja", "DejaVu Serif Bold 34", 320, 16, 108, 61);
        cast::DrawRoll(cr, 320 - title.width / 2.0 - 28, 40, 16, 11);
        cast::DrawRoll(cr, 320 + title.width / 2.0 + 28, 40, 16, 11);

        Heading(cr, "Cel gry", 34, 72);
        Lines(cr, 34, 96, 19, "DejaVu Sans 11", 54,
              {"Jesteś piekarzem. Nie pozwól, by karaluchy opanowały piekarnię.",
               "Pierwsza klientka otworzy ci przejście na zaplecze. Tam ogłusz tortem",
               "obie myszy naraz, znajdź klucz i otwórz drzwi magazynku."});

        Heading(cr, "Klawisze", 34, 162);
        const char* keys[][2] = {
            {"Strzałki", "chodzenie po pokoju"},
            {"Enter", "rzut bułką, zamach miotłą albo rzut tortem"},
            {"Spacja", "weź lub odłóż miotłę (w kącie), upiecz bułki (przy piecu),"},
            {"", "weź tort, otwórz drzwi magazynku (gdy masz klucz)"},
            {"Esc", "koniec gry"},
        };
        double y = 186;
        for (auto& key : keys) {
          if (key[0][0]) OutlinedText(cr, key[0], "DejaVu Sans Bold 11", 50, y, 110, 2);
          OutlinedText(cr, key[1], "DejaVu Sans 11", 150, y, 54, 2);
          y += 19;
        }

        Heading(cr, "Mysz", 34, 290);
        Lines(cr, 34, 314, 19, "DejaVu Sans 11", 54,
              {"Przesuwaj mysz jak drążek. Lewy przycisk działa jak Enter, prawy jak Spacja."});

        Heading(cr, "Rady", 34, 344);
        Lines(cr, 34, 368, 19, "DejaVu Sans 11", 54,
              {"Bułek jest sześć. Gdy koszyk miga, podejdź do pieca i naciśnij Spację.",
               "Miotła zmiata kilka karaluchów naraz. Uważaj na to, co zwisa z sufitu.",
               "Nie daj się trafić serem obu myszom: to koniec gry."});

        OutlinedText(cr, "Naciśnij dowolny klawisz", "DejaVu Serif Italic 13", 224, 440, 44, 2);
      },
      Dithered(6));
}

Image OpeningAdvert() {
  return Render(
      640, 480,
      [](cairo_t* cr) {
        Backdrop(cr, 0, 0, 640, 480);
        // A sunburst of warm light behind a heap of rolls.
        for (int k = 0; k < 24; ++k) {
          const double a = k * M_PI / 12;
          cairo_move_to(cr, 320, 250);
          cairo_line_to(cr, 320 + 420 * std::cos(a), 250 + 420 * std::sin(a));
          cairo_line_to(cr, 320 + 420 * std::cos(a + 0.13), 250 + 420 * std::sin(a + 0.13));
          cairo_close_path(cr);
          Ink(cr, 66, 0.55);
          cairo_fill(cr);
        }
        InkGlow(cr, 320, 250, 190, {110, 100, 66});
        cairo_arc(cr, 320, 250, 190, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, 320, 250, 190, 0, 2 * M_PI);
        cairo_set_line_width(cr, 3);
        Ink(cr, 61);
        cairo_stroke(cr);
        for (int k = -5; k <= 5; ++k)
          cast::DrawWheatEar(cr, 320, 330, 110 + (5 - std::abs(k)) * 8, k * 0.2);
        const double heap[][3] = {{250, 300, 30}, {320, 296, 34}, {390, 300, 30},
                                  {285, 262, 30}, {355, 262, 30}, {320, 228, 30}};
        for (auto& r : heap) cast::DrawRoll(cr, r[0], r[1], r[2], r[2] * 0.7);
        CentredText(cr, "Piekarnia", "DejaVu Serif Bold 40", 320, 20, 108, 61);
        CentredText(cr, "„Złoty Rogal”", "DejaVu Serif Bold Italic 30", 320, 76, 101, 61);
        CentredText(cr, "Bułki prosto z pieca, codziennie od piątej rano!", "DejaVu Sans Bold 15",
                    320, 400, 56, 2);
        CentredText(cr, "Naciśnij dowolny klawisz", "DejaVu Serif Italic 12", 320, 440, 40, 2);
      },
      Dithered(8));
}

Image ClosingAdvert() {
  // The first 320x200 carry the whole message: after the endings shown in 320x200 only
  // that part is seen.
  return Render(
      640, 480,
      [](cairo_t* cr) {
        Backdrop(cr, 0, 0, 640, 480);
        Backdrop(cr, 0, 0, 320, 200);
        CentredText(cr, "Dziękujemy", "DejaVu Serif Bold 26", 160, 20, 108, 61);
        CentredText(cr, "za wizytę!", "DejaVu Serif Bold 22", 160, 58, 101, 61);
        cast::DrawRoll(cr, 110, 128, 26, 18);
        cast::DrawRoll(cr, 160, 122, 30, 21);
        cast::DrawRoll(cr, 210, 128, 26, 18);
        CentredText(cr, "Wpadnij jutro po świeże bułki.", "DejaVu Sans 10", 160, 160, 54, 2);
        // The rest of the screen: the bakery's offer.
        cast::DrawBaker(cr, cast::BakerStanding(cast::View::Front, false),
                        cast::StandingAt({480, 300}, 120 * 1.6));
        Lines(cr, 40, 240, 26, "DejaVu Serif Bold 15", 56,
              {"Nasza oferta:", "  bułki kajzerki", "  chleb razowy na zakwasie",
               "  rogale świętomarcińskie", "  torty na zamówienie"});
        CentredText(cr, "Piekarnia „Złoty Rogal” – smak jak u babci", "DejaVu Serif Italic 14", 320,
                    420, 106, 2);
      },
      Dithered(8));
}

Image FarewellAdvert() {
  return Render(
      640, 480,
      [](cairo_t* cr) {
        Backdrop(cr, 0, 0, 640, 480);
        Backdrop(cr, 0, 0, 320, 200);
        CentredText(cr, "Do zobaczenia!", "DejaVu Serif Bold 24", 160, 20, 108, 61);
        cast::DrawBaker(cr, cast::BakerStanding(cast::View::Front, true),
                        cast::StandingAt({160, 186}, 120 * 0.95));
        cast::DrawRoll(cr, 194, 62, 12, 8);
        for (int k = 0; k < 4; ++k) cast::DrawStar(cr, 60 + k * 68, 84 + (k % 2) * 16, 5, 101, 110);
        CentredText(cr, "Ciepłe bułki czekają.", "DejaVu Sans 10", 160, 172, 54, 2);
        // The rest of the screen: a sign-off. It follows every end of a game (Esc and
        // the defeats too), so it speaks of the bakery, not of how the game went.
        for (int k = 0; k < 7; ++k)
          cast::DrawRoll(cr, 380 + (k % 4) * 56, 80 + (k / 4) * 44, 24, 16);
        Lines(cr, 40, 250, 30, "DejaVu Serif Bold 17", 56,
              {"Zapraszamy codziennie od szóstej rano:", "świeże pieczywo prosto z pieca,",
               "ciasta i torty na zamówienie."});
        CentredText(cr, "Naciśnij dowolny klawisz", "DejaVu Serif Italic 12", 320, 440, 40, 2);
      },
      Dithered(8));
}

Image KeyFound() {
  return Render(
      640, 480,
      [](cairo_t* cr) {
        DrawBackRoom(cr, {.cake = false});
        // The room darkened, a pool of light around the find.
        cairo_rectangle(cr, 0, 0, 640, 480);
        Ink(cr, 2, 0.45);
        cairo_fill(cr);
        InkGlow(cr, 300, 260, 160, {106, 96});
        cairo_save(cr);
        cairo_arc(cr, 300, 260, 160, 0, 2 * M_PI);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, 0.14);
        cairo_restore(cr);
        cast::DrawMouse(cr, {cast::MousePose::Posture::Stunned}, {170, 318}, 2.0, false);
        cast::DrawMouse(cr, {cast::MousePose::Posture::Stunned}, {440, 318}, 2.0, true);
        cast::DrawBaker(cr, cast::BakerStanding(cast::View::Front, true),
                        cast::StandingAt({300, 340}, 120 * 1.9));
        cast::DrawKey(cr, 358, 146, 1.4, -1.2);
        for (int k = 0; k < 8; ++k) {  // sparkle around the key
          const double a = k * M_PI / 4;
          Ink(cr, 101);
          cairo_set_line_width(cr, 2);
          cairo_move_to(cr, 372 + 34 * std::cos(a), 112 + 34 * std::sin(a));
          cairo_line_to(cr, 372 + 46 * std::cos(a), 112 + 46 * std::sin(a));
          cairo_stroke(cr);
        }
        cairo_rectangle(cr, 0, 372, 640, 108);
        InkRamp(cr, 0, 372, 0, 480, {62, 2});
        cairo_fill(cr);
        Ink(cr, 96);
        cairo_rectangle(cr, 0, 372, 640, 2);
        cairo_fill(cr);
        CentredText(cr, "Klucz do magazynku!", "DejaVu Serif Bold 30", 320, 384, 108, 61);
        CentredText(cr, "Leżał między ogłuszonymi myszami.", "DejaVu Sans 13", 320, 432, 54, 2);
      },
      Dithered(6));
}

}  // namespace assets
