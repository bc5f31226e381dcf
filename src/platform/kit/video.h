// Video state: the mode, two pages of 640x480 bytes, draw and shown page, the clip
// rectangle and the 6-bit DAC, with the "picture changed" flag the host polls.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/host/frame_out.h"

namespace kit {

inline constexpr int kPageWidth = 640;
inline constexpr int kPageHeight = 480;

// An inclusive rectangle; empty when x2 < x1 or y2 < y1.
struct Rect {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  bool Empty() const { return x2 < x1 || y2 < y1; }
};

// The kit's arguments are 16-bit integers: anything larger saturates, which also
// keeps all clipping arithmetic far from overflow.
inline int Arg16(int v) { return std::clamp(v, -32768, 32767); }

class Video {
 public:
  Video();

  // Enters a mode: pages cleared, clip = screen, page 0 drawn and shown, DAC reset.
  void SetMode(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  // 320x200 has one page and shows what is drawn at once.
  bool single_page() const { return width_ == 320; }

  // Refused (false, old clip kept) unless 0 <= x1 <= x2 <= last column, 0 <= y1 <= y2.
  bool SetClip(int x1, int y1, int x2, int y2);
  const Rect& clip_set() const { return clip_set_; }
  // The clip as drawing uses it: the rectangle set, cut to the screen.
  const Rect& clip() const { return clip_; }

  void SetDrawPage(int page);
  void ShowPage(int page);
  int draw_page() const { return draw_page_; }
  int shown_page() const { return shown_page_; }

  uint8_t* DrawRow(int y) {
    blank_[draw_page_] = false;
    return pages_[draw_page_].get() + static_cast<size_t>(y) * kPageWidth;
  }
  const uint8_t* DrawRow(int y) const {
    return pages_[draw_page_].get() + static_cast<size_t>(y) * kPageWidth;
  }
  const uint8_t* PageData(int page) const { return pages_[page].get(); }
  // The shown page, written to directly (the BIOS's console text); the picture on
  // the screen changes with it.
  uint8_t* ShownPageForWriting() {
    changed_ = true;
    blank_[shown_page_] = false;
    return pages_[shown_page_].get();
  }

  // Every drawing operation calls this once it has drawn: the picture on the screen
  // changed when the draw page is the one shown.
  void Drawn() {
    if (draw_page_ == shown_page_) changed_ = true;
  }

  // Colours first..last from 3 bytes each at palette + 3 * colour (6-bit levels).
  void SetDac(const uint8_t* palette768, int first, int last);
  const std::array<uint8_t, 768>& dac() const { return dac_; }

  host::Frame Shown() const;
  bool TakeChanged();

 private:
  struct Free {
    void operator()(uint8_t* p) const { std::free(p); }
  };
  // Zeroed by calloc; a page nothing was drawn on since it was cleared is blank and
  // needs no clearing at a mode switch (the start enters two modes at once).
  std::array<std::unique_ptr<uint8_t[], Free>, 2> pages_;
  std::array<bool, 2> blank_{true, true};
  std::array<uint8_t, 768> dac_{};
  int width_ = 320;
  int height_ = 200;
  Rect clip_set_;
  Rect clip_;
  int draw_page_ = 0;
  int shown_page_ = 0;
  bool changed_ = true;
};

}  // namespace kit
