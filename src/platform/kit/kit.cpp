#include "platform/kit/kit.h"

#include <string>

#include "platform/dos/files.h"
#include "platform/dos/memory.h"
#include "platform/kit/console.h"
#include "platform/kit/image_blocks.h"
#include "platform/kit/mouse.h"
#include "platform/kit/pcx.h"
#include "platform/kit/primitives.h"
#include "platform/kit/rect_store.h"
#include "platform/kit/video.h"
#include "platform/trace.h"

namespace kit {

struct Kit::State {
  State(dos::Memory& m, dos::Files& f, platform::Trace& t) : memory(m), files(f), trace(t) {}

  dos::Memory& memory;
  dos::Files& files;
  platform::Trace& trace;
  Video video;
  RectStore rects;
  Mouse mouse;
  std::vector<uint8_t> scratch;  // working copy of ResizeImage and RotateImage

  TextCursor console_cursor;

  int SetMode(int w, int h) {
    video.SetMode(w, h);
    console_cursor = {};
    mouse.ModeSwitched(w, h);
    if (trace.enabled()) trace.Emit("mode", {{"w", w}, {"h", h}});
    return 1;
  }
};

Kit::Kit(dos::Memory& memory, dos::Files& files, platform::Trace& trace)
    : s_(std::make_unique<State>(memory, files, trace)) {}

Kit::~Kit() = default;

// The emulated card is always the SVGA chip the kit knows; nothing to find.
void Kit::DetectSvgaChip() {}

int Kit::SetMode320x200() { return s_->SetMode(320, 200); }
int Kit::SetMode640x480() { return s_->SetMode(640, 480); }

void Kit::SetClipRect(int x1, int y1, int x2, int y2) { s_->video.SetClip(x1, y1, x2, y2); }
void Kit::SetDrawPage(int page) { s_->video.SetDrawPage(page); }
// The panning offsets x, y are always 0 in the game and are not emulated.
void Kit::ShowPage(int /*x*/, int /*y*/, int page) { s_->video.ShowPage(page); }

// The pixel mode is 1 (replace) in every call the game makes; other modes draw the same.
void Kit::DrawText(int /*mode*/, int fg, int bg, std::string_view text, int x, int y) {
  kit::DrawText(s_->video, fg, bg, text, x, y);
  if (s_->trace.enabled()) s_->trace.Emit("text", {{"s", text}, {"x", x}, {"y", y}});
}

void Kit::DrawLine(int /*mode*/, int colour, int x1, int y1, int x2, int y2) {
  kit::DrawLine(s_->video, colour, x1, y1, x2, y2);
}

void Kit::FillRect(int /*mode*/, int colour, int x1, int y1, int x2, int y2) {
  kit::FillRect(s_->video, colour, x1, y1, x2, y2);
}

int Kit::ShowPcx(int /*mode*/, int x, int y, std::string_view name) {
  const dos::FileRead read = s_->files.ReadKept(name);
  const bool drawn = read.ok() && DrawPcx(s_->video, read.kept, x, y);
  if (s_->trace.enabled())
    s_->trace.Emit("pcx", {{"name", name}, {"x", x}, {"y", y}, {"drawn", drawn}});
  return drawn ? 0 : 1;
}

void Kit::PutImage(int /*mode*/, int x, int y, ImageRef image) {
  PutBlock(s_->video, s_->memory, image, x, y, -1);
}

void Kit::PutSprite(int /*mode*/, int transparent, int x, int y, ImageRef image) {
  PutBlock(s_->video, s_->memory, image, x, y, transparent & 0xFF);
}

void Kit::ResizeImage(int width, int height, ImageRef source, ImageRef target) {
  ResizeBlock(s_->memory, width, height, source, target, s_->scratch);
}

void Kit::RotateImage(int degrees, int fill, ImageRef source, ImageRef target) {
  RotateBlock(s_->memory, degrees, fill, source, target, s_->scratch);
}

void Kit::SetPaletteRange(const uint8_t* palette768, int first, int last) {
  s_->video.SetDac(palette768, first, last);
}

void Kit::XmsInit(int& status, int& free_kb) {
  status = 1;
  free_kb = s_->rects.free_kb();
}

int Kit::SaveRect(int x1, int y1, int x2, int y2) {
  return s_->rects.Save(s_->video, x1, y1, x2, y2);
}
void Kit::RestoreRect(int /*mode*/, int x, int y, int handle) {
  s_->rects.Restore(s_->video, x, y, handle);
}
void Kit::FreeRect(int handle) { s_->rects.Free(handle); }

int Kit::DetectMouse() { return s_->mouse.Detect(); }
bool Kit::MouseTracking() const { return s_->mouse.tracking(); }

void Kit::MouseEnter() { s_->mouse.Enter(s_->video.width(), s_->video.height()); }
void Kit::ReadMouse(int16_t& x, int16_t& y, int16_t& buttons) { s_->mouse.Read(x, y, buttons); }
void Kit::SetMousePos(int x, int y) { s_->mouse.SetPos(x, y); }

void Kit::ConsoleLine(std::string_view line) {
  Video& v = s_->video;
  const ConsoleScreen screen{v.ShownPageForWriting(), kPageWidth, v.width(), v.height()};
  WriteConsoleLine(screen, s_->console_cursor, line, 15);
}

void Kit::SetMouseDriver(bool present) { s_->mouse.SetDriver(present); }
void Kit::MouseMotion(int dx, int dy) { s_->mouse.Motion(dx, dy); }
void Kit::MouseButton(int button, bool down) { s_->mouse.Button(button, down); }
void Kit::OnTick() { s_->mouse.Tick(); }

host::Frame Kit::ShownFrame() const { return s_->video.Shown(); }
bool Kit::TakeChanged() { return s_->video.TakeChanged(); }

int Kit::width() const { return s_->video.width(); }
int Kit::height() const { return s_->video.height(); }
int Kit::draw_page() const { return s_->video.draw_page(); }
int Kit::shown_page() const { return s_->video.shown_page(); }

uint8_t Kit::Pixel(int page, int x, int y) const {
  if (page < 0 || page > 1 || x < 0 || y < 0 || x >= kPageWidth || y >= kPageHeight) return 0;
  return s_->video.PageData(page)[static_cast<size_t>(y) * kPageWidth + x];
}

const std::array<uint8_t, 768>& Kit::dac() const { return s_->video.dac(); }

}  // namespace kit
