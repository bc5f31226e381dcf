// Our SVGA graphics kit: the operations the game was written against, on emulated
// video memory (two 640x480 pages of 256 colours), a 6-bit DAC, an extended-memory
// store of screen rectangles and the mouse driver.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/host/frame_out.h"

namespace dos {
class Memory;
class Files;
}  // namespace dos
namespace platform {
class Trace;
}

namespace kit {

// An image block in emulated memory: linear address and the number of bytes that
// may be read (or, as a target, written) from there (the room to the end of its
// bank or scratch area). Nothing is ever read or written past it.
struct ImageRef {
  uint32_t addr = 0;
  uint32_t limit = 0;
};

class Kit {
 public:
  Kit(dos::Memory& memory, dos::Files& files, platform::Trace& trace);
  ~Kit();
  Kit(const Kit&) = delete;
  Kit& operator=(const Kit&) = delete;

  // --- The kit's operations, as the game calls them (mode is always 1). ---
  void DetectSvgaChip();
  int SetMode320x200();
  int SetMode640x480();
  void SetClipRect(int x1, int y1, int x2, int y2);
  void SetDrawPage(int page);
  void ShowPage(int x, int y, int page);
  void DrawText(int mode, int fg, int bg, std::string_view text, int x, int y);
  void DrawLine(int mode, int colour, int x1, int y1, int x2, int y2);
  void FillRect(int mode, int colour, int x1, int y1, int x2, int y2);
  // 0 when drawn, non-zero when the file is missing or refused.
  int ShowPcx(int mode, int x, int y, std::string_view name);
  void PutImage(int mode, int x, int y, ImageRef image);
  void PutSprite(int mode, int transparent, int x, int y, ImageRef image);
  void ResizeImage(int width, int height, ImageRef source, ImageRef target);
  void RotateImage(int degrees, int fill, ImageRef source, ImageRef target);
  void SetPaletteRange(const uint8_t* palette768, int first, int last);
  void XmsInit(int& status, int& free_kb);
  int SaveRect(int x1, int y1, int x2, int y2);
  void RestoreRect(int mode, int x, int y, int handle);
  void FreeRect(int handle);
  int DetectMouse();
  void MouseEnter();
  void ReadMouse(int16_t& x, int16_t& y, int16_t& buttons);
  void SetMousePos(int x, int y);

  // --- The machine's side. ---
  // A line of the program's console output, as the BIOS writes it in a graphics mode:
  // at the text cursor of the shown page in colour 15 (kit/console.h). Setting a mode
  // puts the cursor back at the top-left.
  void ConsoleLine(std::string_view line);
  // Whether a mouse driver is installed (DetectMouse reports 2 buttons, or 0).
  void SetMouseDriver(bool present);
  // Host mouse input, in mickeys; applied at the next tick (the fast-move rule
  // works on one tick's motion).
  void MouseMotion(int dx, int dy);
  void MouseButton(int button, bool down);
  // The game tracks the mouse (after MouseEnter, until a mode switch).
  bool MouseTracking() const;
  void OnTick();

  // The picture on the screen (the shown page, or the single page in 320x200) with
  // the DAC. TakeChanged reports, once, that it changed since the last call.
  host::Frame ShownFrame() const;
  bool TakeChanged();

  int width() const;
  int height() const;
  int draw_page() const;
  int shown_page() const;
  // Pixel of a page, for tests and screenshots.
  uint8_t Pixel(int page, int x, int y) const;
  const std::array<uint8_t, 768>& dac() const;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace kit
