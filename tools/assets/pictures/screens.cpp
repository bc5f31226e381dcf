// Instructions, the three advertisements and the key scene.
#include "pictures/screens.h"

#include <cmath>

#include "cast/baker.h"
#include "cast/mouse.h"
#include "cast/props.h"
#include "core/logo.h"
#include "core/text.h"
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

// Lines of text from (x, y) down, `step` apart, light on the dark backdrop.
void Lines(std::vector<TextLabel>& text, int x, int y, int step, Face face, uint8_t fill,
           std::initializer_list<const char*> lines) {
  for (const char* line : lines) {
    text.push_back({line, face, x, y, fill, -1, 2});
    y += step;
  }
}

TextLabel Heading(const char* text, int x, int y) {
  return {text, Face::Heading, x, y, 106, -1, 2};
}

// A title centred on `cx`: golden letters, outlined, with a shadow.
TextLabel TitleLine(const char* text, Face face, int cx, int y, uint8_t fill = 108) {
  return Centred({text, face, cx, y, fill, 61, 2});
}

// A line of ordinary text centred on `cx`.
TextLabel Centre(const char* text, Face face, int cx, int y, uint8_t fill) {
  return Centred({text, face, cx, y, fill, -1, 2});
}

}  // namespace

Drawing Instructions() {
  std::vector<TextLabel> text = {TitleLine("Instrukcja", Face::Title, 320, 18)};
  const int title_width = TextWidth("Instrukcja", Face::Title);
  text.push_back(Heading("Cel gry", 34, 72));
  Lines(text, 34, 96, 19, Face::Body, 54,
        {"Jesteś piekarzem. Nie pozwól, by karaluchy opanowały piekarnię.",
         "Pierwsza klientka otworzy ci przejście na zaplecze. Tam ogłusz tortem",
         "obie myszy naraz, znajdź klucz i otwórz drzwi magazynku."});
  text.push_back(Heading("Klawisze", 34, 162));
  const char* keys[][2] = {
      {"Strzałki", "chodzenie po pokoju"},
      {"Enter", "rzut bułką, zamach miotłą albo rzut tortem"},
      {"Spacja", "weź lub odłóż miotłę (w kącie), upiecz bułki (przy piecu),"},
      {"", "weź tort, otwórz drzwi magazynku (gdy masz klucz)"},
      {"Esc", "koniec gry"},
  };
  int y = 186;
  for (auto& key : keys) {
    if (key[0][0]) text.push_back({key[0], Face::BodyBold, 50, y, 110, -1, 2});
    text.push_back({key[1], Face::Body, 150, y, 54, -1, 2});
    y += 19;
  }
  text.push_back(Heading("Mysz", 34, 290));
  Lines(text, 34, 314, 19, Face::Body, 54,
        {"Przesuwaj mysz jak drążek. Lewy przycisk działa jak Enter, prawy jak Spacja."});
  text.push_back(Heading("Rady", 34, 344));
  Lines(text, 34, 368, 19, Face::Body, 54,
        {"Bułek jest sześć. Gdy koszyk miga, podejdź do pieca i naciśnij Spację.",
         "Miotła zmiata kilka karaluchów naraz. Uważaj na to, co zwisa z sufitu.",
         "Nie daj się trafić serem obu myszom: to koniec gry."});
  text.push_back(Centre("Naciśnij dowolny klawisz", Face::Italic, 320, 440, 44));
  return {640,
          480,
          [title_width](cairo_t* cr) {
            Backdrop(cr, 0, 0, 640, 480);
            cast::DrawRoll(cr, 320 - title_width / 2.0 - 28, 36, 16, 11);
            cast::DrawRoll(cr, 320 + title_width / 2.0 + 28, 36, 16, 11);
          },
          {},
          text};
}

Drawing OpeningAdvert() {
  return {640,
          480,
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
          },
          [](Image& image) {
            const Image logo = Logo("Piekarnia", {.face = Face::Title,
                                                  .bands = {104, 106, 110, 114, 120},
                                                  .highlight = 101,
                                                  .outline = 61,
                                                  .outline_width = 2,
                                                  .shadow = 2,
                                                  .shadow_offset = 3,
                                                  .roll_dots = true});
            PasteOver(image, logo, 320 - logo.width / 2, 14);
          },
          {TitleLine("„Złoty Rogal”", Face::TitleItalic, 320, 86, 101),
           TitleLine("Bułki prosto z pieca, codziennie od piątej rano!", Face::Sans, 320, 400, 56),
           Centre("Naciśnij dowolny klawisz", Face::Italic, 320, 440, 40)}};
}

Drawing ClosingAdvert() {
  // The first 320x200 carry the whole message: after the endings shown in 320x200 only
  // that part is seen.
  std::vector<TextLabel> text = {
      TitleLine("Dziękujemy", Face::Title, 160, 20),
      TitleLine("za wizytę!", Face::SerifLarge, 160, 58, 101),
      Centre("Wpadnij jutro po świeże bułki.", Face::Note, 160, 162, 54),
      Centre("Piekarnia „Złoty Rogal” – smak jak u babci", Face::Italic, 320, 420, 106),
  };
  Lines(text, 40, 240, 26, Face::Heading, 56,
        {"Nasza oferta:", "  bułki kajzerki", "  chleb razowy na zakwasie",
         "  rogale świętomarcińskie", "  torty na zamówienie"});
  return {640,
          480,
          [](cairo_t* cr) {
            Backdrop(cr, 0, 0, 640, 480);
            Backdrop(cr, 0, 0, 320, 200);
            cast::DrawRoll(cr, 110, 128, 26, 18);
            cast::DrawRoll(cr, 160, 122, 30, 21);
            cast::DrawRoll(cr, 210, 128, 26, 18);
            // The rest of the screen: the bakery's offer.
            cast::DrawBaker(cr, cast::BakerStanding(cast::View::Front),
                            cast::StandingAt({480, 300}, 192));
          },
          {},
          text};
}

Drawing FarewellAdvert() {
  std::vector<TextLabel> text = {
      TitleLine("Do zobaczenia!", Face::Title, 160, 20),
      Centre("Ciepłe bułki czekają.", Face::Note, 160, 174, 54),
      Centre("Naciśnij dowolny klawisz", Face::Italic, 320, 440, 40),
  };
  // The rest of the screen: a sign-off. It follows every end of a game (Esc and the
  // defeats too), so it speaks of the bakery, not of how the game went.
  Lines(text, 40, 250, 30, Face::SerifLarge, 56,
        {"Zapraszamy codziennie od szóstej rano:", "świeże pieczywo prosto z pieca,",
         "ciasta i torty na zamówienie."});
  return {640,
          480,
          [](cairo_t* cr) {
            Backdrop(cr, 0, 0, 640, 480);
            Backdrop(cr, 0, 0, 320, 200);
            cast::DrawBaker(cr, cast::BakerStanding(cast::View::Front, true),
                            cast::StandingAt({160, 168}, 112));
            cast::DrawRoll(cr, 190, 64, 12, 8);
            for (int k = 0; k < 4; ++k)
              cast::DrawStar(cr, 60 + k * 68 + (k > 1 ? 12 : 0), 84 + (k % 2) * 16, 5, 101, 110);
            for (int k = 0; k < 7; ++k)
              cast::DrawRoll(cr, 380 + (k % 4) * 56, 80 + (k / 4) * 44, 24, 16);
          },
          {},
          text};
}

Drawing KeyFound() {
  return {640,
          480,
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
                            cast::StandingAt({300, 340}, 228));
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
          },
          {},
          {TitleLine("Klucz do magazynku!", Face::Title, 320, 386),
           Centre("Leżał między ogłuszonymi myszami.", Face::Body, 320, 434, 54)}};
}

}  // namespace assets
