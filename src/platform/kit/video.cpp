#include "platform/kit/video.h"

#include <cstring>
#include <new>

#include "platform/kit/vga_palette.h"

namespace kit {

namespace {
constexpr std::array<uint8_t, 768> kVgaDefaultDac = MakeVgaDefaultDac();
}

namespace {
constexpr size_t kPageBytes = static_cast<size_t>(kPageWidth) * kPageHeight;
}

Video::Video() {
  for (auto& page : pages_) {
    page.reset(static_cast<uint8_t*>(std::calloc(kPageBytes, 1)));
    if (!page) throw std::bad_alloc();
  }
  SetMode(320, 200);
}

void Video::SetMode(int width, int height) {
  width_ = width;
  height_ = height;
  // A mode switch clears video memory, as the BIOS mode set does.
  for (int p = 0; p < 2; ++p) {
    if (!blank_[p]) std::memset(pages_[p].get(), 0, kPageBytes);
    blank_[p] = true;
  }
  clip_set_ = clip_ = Rect{0, 0, width - 1, height - 1};
  draw_page_ = shown_page_ = 0;
  dac_ = kVgaDefaultDac;
  changed_ = true;
}

bool Video::SetClip(int x1, int y1, int x2, int y2) {
  if (!(0 <= x1 && x1 <= x2 && x2 <= width_ - 1 && 0 <= y1 && y1 <= y2)) return false;
  clip_set_ = Rect{x1, y1, x2, y2};
  // The rule above does not bound y2 by the last row; drawing stops there anyway.
  clip_ = Rect{x1, y1, x2, std::min(y2, height_ - 1)};
  return true;
}

void Video::SetDrawPage(int page) {
  if (single_page() || page < 0 || page > 1) return;
  draw_page_ = page;
}

void Video::ShowPage(int page) {
  if (single_page() || page < 0 || page > 1) return;
  if (page != shown_page_) changed_ = true;
  shown_page_ = page;
}

void Video::SetDac(const uint8_t* palette768, int first, int last) {
  if (palette768 == nullptr) return;
  first = std::max(first, 0);
  last = std::min(last, 255);
  for (int c = first; c <= last; ++c)
    for (int i = 0; i < 3; ++i) dac_[3 * c + i] = palette768[3 * c + i] & 63;
  if (first <= last) changed_ = true;
}

host::Frame Video::Shown() const {
  host::Frame f;
  f.pixels = pages_[shown_page_].get();
  f.width = width_;
  f.height = height_;
  f.pitch = kPageWidth;
  f.dac = dac_.data();
  return f;
}

bool Video::TakeChanged() {
  bool c = changed_;
  changed_ = false;
  return c;
}

}  // namespace kit
