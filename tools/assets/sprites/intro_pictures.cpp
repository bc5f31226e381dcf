#include "sprites/intro_pictures.h"

#include <cairo.h>

#include <algorithm>

#include "cast/props.h"
#include "core/ink.h"
#include "core/logo.h"

namespace assets::sprites {

namespace {

Image Opaque(int w, int h, const std::function<void(cairo_t*)>& paint) {
  Canvas canvas(w, h);
  cairo_set_source_rgb(canvas.cr(), 0, 0, 0);
  cairo_paint(canvas.cr());
  paint(canvas.cr());
  return Quantize(canvas);
}

// Lettering centred in the picture (its middle at column `cx`).
void Letter(Image& image, const std::string& text, const LogoStyle& style, int cx) {
  const Image logo = Logo(text, style);
  PasteOver(image, logo, cx - logo.width / 2, (image.height - logo.height) / 2);
}

}  // namespace

Image IntroTitle() {
  Image image = Opaque(154, 35, [](cairo_t*) {});
  Letter(image, "Piekarnia",
         {.face = Face::TitleItalic,
          .doubled = false,
          .bands = {104, 108, 114, 120, 128},
          .highlight = 101,
          .outline = 64,
          .outline_width = 1,
          .shadow = 2,
          .shadow_offset = 1},
         77);
  return image;
}

Image IntroSubtitle() {
  Image image = Opaque(315, 35, [](cairo_t* cr) {
    cast::DrawRoll(cr, 16, 18, 11, 8.6);
    cast::DrawRoll(cr, 299, 18, 11, 8.6);
  });
  Letter(image, "gra zręcznościowa",
         {.face = Face::SansLarge,
          .doubled = false,
          .bands = {110, 116, 122, 128},
          .highlight = 104,
          .outline = 66,
          .outline_width = 1,
          .shadow = 2,
          .shadow_offset = 1},
         157);
  return image;
}

}  // namespace assets::sprites
