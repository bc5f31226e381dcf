// The BIOS's text output in a graphics mode, as a DOS program's console writes it: a
// line goes out character by character at the text cursor in the BIOS font of the
// mode (8x8 cells in 320x200, 8x14 in 640x480), only the glyphs' own pixels in the
// colour given, over whatever the screen shows; then the cursor goes to the start of
// the next text row. A character past the last column goes on the next row; past the
// last row the screen moves up one text row and the new row starts out in colour 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace kit {

// In character cells from the top-left.
struct TextCursor {
  int column = 0;
  int row = 0;
};

// The pixels of the screen written to: `stride` bytes from one row to the next.
struct ConsoleScreen {
  uint8_t* pixels = nullptr;
  int stride = 0;
  int width = 0;
  int height = 0;
};

// Writes one line and moves the cursor on. Characters outside printable ASCII (UTF-8
// sequences count as one character) show as '?'.
void WriteConsoleLine(const ConsoleScreen& screen, TextCursor& cursor, std::string_view line,
                      uint8_t colour);

}  // namespace kit
