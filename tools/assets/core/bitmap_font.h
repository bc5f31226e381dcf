// Bitmap fonts read straight from the X11 PCF files of the Debian package
// xfonts-100dpi (Adobe's Helvetica, Times and New Century Schoolbook, ISO 10646
// encoded, with the Polish letters), and text set with them: every glyph pixel is
// either in or out, so text keeps exactly the colours it is given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// The faces the pictures use; each is one PCF file (FaceFile).
enum class Face {
  Small,        // helvB08: 11 pixels a line, labels and the films' speech bubbles
  Note,         // helvR10: 14
  Label,        // helvB10: 14
  Body,         // helvR12: 17, running text
  BodyBold,     // helvB12: 17
  Sans,         // helvB14: 20
  SansLarge,    // helvB18: 25
  Serif,        // ncenB12: 17
  Heading,      // ncenB14: 20
  Italic,       // ncenBI14: 20
  SerifLarge,   // ncenB18: 26
  Title,        // ncenB24: 34, the menu items and the logos' letters
  TitleItalic,  // ncenBI24: 34
};
inline constexpr int kFaceCount = 14;

// The PCF file of a face, and the folder the fonts are read from.
std::string FaceFile(Face face);
inline constexpr char kFontDirectory[] = "/usr/share/fonts/X11/100dpi";

struct Glyph {
  int left = 0;                 // ink's left edge from the pen position
  int advance = 0;              // pen movement
  int ascent = 0, descent = 0;  // ink above and below the baseline
  int width = 0;                // ink columns
  std::vector<uint8_t> ink;     // width x (ascent + descent), 1 where set, row by row
  bool At(int x, int y) const { return ink[static_cast<size_t>(y) * width + x] != 0; }
};

class BitmapFont {
 public:
  int ascent = 0, descent = 0;  // of the whole face
  // The glyph of a code point ('?' for one the face lacks).
  const Glyph& Find(char32_t code) const;
  bool Has(char32_t code) const;
  std::vector<Glyph> glyphs;
  std::vector<int32_t> index;  // code point (below 65536) -> glyph, -1 none
};

// The face, read once from kFontDirectory. A missing or broken font file ends the
// program with a message naming the package to install.
const BitmapFont& FontOf(Face face);

// Reads a PCF font (gzip-compressed or not); on failure returns false and says why.
bool ReadPcf(const std::vector<uint8_t>& bytes, BitmapFont* font, std::string* error);

// The code points of a UTF-8 string, and one code point as UTF-8.
std::u32string Utf32(const std::string& utf8);
std::string Utf8(char32_t code);

// A line of text set in a face: its ink as a mask with the baseline at row `ascent`.
struct TextMask {
  int width = 0, height = 0, ascent = 0;
  std::vector<uint8_t> ink;  // 1 where a glyph sets the pixel
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           ink[static_cast<size_t>(y) * width + x] != 0;
  }
};
TextMask SetText(const std::string& utf8, Face face);
// The pen advance of a line (its width as laid out).
int TextWidth(const std::string& utf8, Face face);

}  // namespace assets
