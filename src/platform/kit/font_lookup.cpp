#include "platform/kit/font_8x14.h"

namespace kit {

const Glyph& GlyphFor(uint32_t code) {
  if (code >= 32 && code <= 126) return kFont8x14[code - 32];
  for (int i = 95; i < kFontGlyphs; ++i)
    if (kFont8x14[i].code == code) return kFont8x14[i];
  return kFont8x14['?' - 32];
}

}  // namespace kit
