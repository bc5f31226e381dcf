#include "platform/host/sdl_window.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/host/frame_pixels.h"
#include "platform/host/host_error.h"
#include "platform/host/timing_log.h"
#include "platform/host/window_scale.h"

namespace host {
namespace {

constexpr int kBaseWidth = 640;
constexpr int kBaseHeight = 480;
constexpr int kDefaultRefreshHz = 60;

// A renderer that rasterises on the CPU: SDL's own software renderer, or OpenGL
// without a GPU (Mesa's llvmpipe and softpipe, as under Xvfb). Such a renderer
// draws the whole window at every present, 10-20 ms of CPU at 1280x960.
bool RasterisesOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  const std::string name = info.name;
  if (name == "software") return true;
  if (name.rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (get_string == nullptr) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* text = get_string(kGlRenderer);
  if (text == nullptr) return false;
  const std::string gl = reinterpret_cast<const char*>(text);
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (gl.find(cpu) != std::string::npos) return true;
  }
  return false;
}

// Without a GPU device OpenGL can only rasterise on the CPU. Finding that out by
// making its renderer would cost some 80 ms of start-up (llvmpipe setting up).
bool HasGpuDevice() {
#ifdef __linux__
  std::error_code error;
  for (const char* device : {"/dev/dri", "/dev/nvidiactl"}) {
    if (std::filesystem::exists(device, error)) return true;
  }
  return false;
#else
  return true;
#endif
}

bool ShowsNothing(const char* video_driver) {
  if (video_driver == nullptr) return false;
  const std::string name = video_driver;
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

[[noreturn]] void NoWindow(const std::string& why) {
  throw HostError("cannot open a window: " + why + " (use --headless to run without a display)");
}

}  // namespace

SdlWindow::Handles::~Handles() {
  if (prescaled) SDL_DestroyTexture(prescaled);
  if (picture) SDL_DestroyTexture(picture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::SdlWindow(const HostSettings& settings, HostClock& clock, TimingLog* timing)
    : clock_(clock),
      timing_(timing),
      scaling_(settings.scaling),
      refresh_s_(1.0 / kDefaultRefreshHz) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) NoWindow(SDL_GetError());
  sdl_.video = true;
  // With no display SDL falls back to a driver that shows nothing: a game nobody
  // sees. Such a driver only when asked for (SDL_VIDEODRIVER, as the tests do).
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (ShowsNothing(driver) && (asked == nullptr || *asked == '\0')) {
    NoWindow(std::string("no display found (SDL fell back to its '") + driver +
             "' video driver, which shows nothing)");
  }

  // The asked size, or the largest that the desktop holds; in full screen the size
  // the window returns to.
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
  const WindowScale start = WindowScaleFor(settings.scale, usable.w, usable.h);
  if (start.reduced) {
    std::fprintf(
        stderr, "piekarnia: --scale %d does not fit the desktop (%dx%d); opening at %dx%d\n",
        settings.scale, usable.w, usable.h, kBaseWidth * start.scale, kBaseHeight * start.scale);
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  sdl_.window = SDL_CreateWindow("Piekarnia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 kBaseWidth * start.scale, kBaseHeight * start.scale, flags);
  if (sdl_.window == nullptr) NoWindow(SDL_GetError());
  SDL_SetWindowMinimumSize(sdl_.window, 320, 240);

  // PIEKARNIA_WINDOW_RENDERER=1 keeps a renderer even where it rasterises on the
  // CPU (to compare the two ways, and for the tests of the renderer's way).
  const char* renderer_asked = std::getenv("PIEKARNIA_WINDOW_RENDERER");
  const bool keep_renderer = renderer_asked != nullptr && std::string(renderer_asked) == "1";
  surface_mode_ = !keep_renderer && !HasGpuDevice() && OpenWindowSurface();
  if (!surface_mode_) {
    sdl_.renderer =
        SDL_CreateRenderer(sdl_.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (sdl_.renderer == nullptr) {
      sdl_.renderer =
          SDL_CreateRenderer(sdl_.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    if (sdl_.renderer == nullptr) NoWindow(SDL_GetError());
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl_.renderer, &info) == 0) {
      target_textures_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
      max_texture_w_ = info.max_texture_width;
      max_texture_h_ = info.max_texture_height;
    }
    if (!keep_renderer && RasterisesOnCpu(sdl_.renderer)) surface_mode_ = UseWindowSurface();
  }

  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(sdl_.window);
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0) {
    refresh_s_ = 1.0 / mode.refresh_rate;
  }

  if (!surface_mode_) {
    SDL_SetRenderDrawColor(sdl_.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl_.renderer);
    SDL_RenderPresent(sdl_.renderer);
  }
}

SdlWindow::~SdlWindow() = default;

void SdlWindow::SetIcon(const IconImage& icon) {
  if (icon.width <= 0 || icon.height <= 0 ||
      icon.rgba.size() != static_cast<size_t>(icon.width) * icon.height * 4)
    return;
  // SDL copies the pixels; the surface only lends them for the call.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(sdl_.window, surface);
  SDL_FreeSurface(surface);
}

void SdlWindow::ShowFatal(std::string_view message) {
  // The box must be seen and clicked: out of full screen, the pointer let go.
  SDL_SetWindowFullscreen(sdl_.window, 0);
  SDL_SetRelativeMouseMode(SDL_FALSE);
  const std::string text(message);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Piekarnia", text.c_str(), sdl_.window);
}

void SdlWindow::RedrawIfAsked() {
  if (!redraw_) return;
  redraw_ = false;
  Draw();
}

bool SdlWindow::HasInputFocus() const {
  return (SDL_GetWindowFlags(sdl_.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void SdlWindow::SetTitle(const char* title) { SDL_SetWindowTitle(sdl_.window, title); }

void SdlWindow::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(sdl_.window) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(sdl_.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  redraw_ = true;
}

// Draws into the window's own surface, which SDL shows through the X server's
// shared memory without OpenGL; false when the window has no 32-bit surface.
bool SdlWindow::OpenWindowSurface() {
  // Else SDL would back the surface with an OpenGL texture again.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* surface = SDL_GetWindowSurface(sdl_.window);
  if (surface == nullptr || surface->format->BytesPerPixel != 4) return false;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_UpdateWindowSurface(sdl_.window);
  return true;
}

// Drops the renderer for the window's surface; false (a renderer kept) when the
// window has no 32-bit surface.
bool SdlWindow::UseWindowSurface() {
  SDL_DestroyRenderer(sdl_.renderer);
  sdl_.renderer = nullptr;
  if (OpenWindowSurface()) return true;
  sdl_.renderer =
      SDL_CreateRenderer(sdl_.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (sdl_.renderer == nullptr) {
    sdl_.renderer = SDL_CreateRenderer(sdl_.window, -1, SDL_RENDERER_PRESENTVSYNC);
  }
  if (sdl_.renderer == nullptr) NoWindow(SDL_GetError());
  return false;
}

// Draws the rows of the shown picture that changed (all of it, borders too, when
// whole or when the window's surface is new) and sends only them to the screen.
void SdlWindow::DrawSurface(RowSpan changed, bool whole) {
  SDL_Surface* surface = SDL_GetWindowSurface(sdl_.window);
  if (surface == nullptr || surface->format->BytesPerPixel != 4 || frame_w_ <= 0) return;
  const ViewRect box = FitView(surface->w, surface->h, frame_w_, scaling_);
  if (surface != surface_ || !(box == surface_box_) ||
      xs_.first.size() != static_cast<size_t>(box.w)) {
    whole = true;
    surface_ = surface;
    surface_box_ = box;
    xs_ = MapAxis(frame_w_, box.w, scaling_);
    ys_ = MapAxis(frame_h_, box.h, scaling_);
  }
  if (box.w <= 0 || box.h <= 0 || shown_dac_.empty()) return;
  std::array<uint32_t, 256> colours{};
  for (int c = 0; c < 256; ++c) {
    colours[c] =
        SDL_MapRGB(surface->format, ExpandDacLevel(shown_dac_[3 * c]),
                   ExpandDacLevel(shown_dac_[3 * c + 1]), ExpandDacLevel(shown_dac_[3 * c + 2]));
  }
  const RowSpan rows = whole ? RowSpan{0, box.h - 1} : OutputRows(ys_, changed);
  if (rows.empty()) return;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  auto* origin = static_cast<uint8_t*>(surface->pixels) +
                 static_cast<std::ptrdiff_t>(box.y) * surface->pitch + box.x * 4;
  DrawScaledRows(shown_pixels_.data(), frame_w_, colours, xs_, ys_, rows, origin, surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (whole) {
    SDL_UpdateWindowSurface(sdl_.window);
  } else {
    const SDL_Rect band{box.x, box.y + rows.first, box.w, rows.last - rows.first + 1};
    SDL_UpdateWindowSurfaceRects(sdl_.window, &band, 1);
  }
  next_present_s_ = clock_.Seconds() + refresh_s_ * 0.9;
}

bool SdlWindow::MakeTextures(int width, int height) {
  if (sdl_.picture) SDL_DestroyTexture(sdl_.picture);
  sdl_.picture = SDL_CreateTexture(sdl_.renderer, SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, width, height);
  if (sdl_.picture == nullptr) return false;
  SDL_SetTextureScaleMode(sdl_.picture, SDL_ScaleModeNearest);
  frame_w_ = width;
  frame_h_ = height;
  prescale_ = {};
  shown_dac_.clear();  // nothing of this size shown yet
  return true;
}

void SdlWindow::Present(const Frame& frame) {
  if (frame.pixels == nullptr || frame.dac == nullptr || frame.width <= 0 || frame.height <= 0) {
    return;
  }
  if (surface_mode_ && (frame.width != frame_w_ || frame.height != frame_h_)) {
    frame_w_ = frame.width;
    frame_h_ = frame.height;
    shown_dac_.clear();  // nothing of this size shown yet
    surface_ = nullptr;  // new maps
  } else if (!surface_mode_ && (frame.width != frame_w_ || frame.height != frame_h_) &&
             !MakeTextures(frame.width, frame.height)) {
    return;
  }
  // Showing a picture costs far more than comparing it: a game that marks the page
  // changed without changing it costs nothing here, and a change of a few rows (a
  // pulsing menu item) converts and sends only those rows.
  bool whole = false;
  const RowSpan changed = KeepChangedRows(frame, whole);
  if (changed.empty()) return;
  const double called_s = timing_ ? clock_.Seconds() : 0;
  if (surface_mode_) {
    DrawSurface(changed, whole);
  } else {
    const SDL_Rect band{0, changed.first, frame.width, changed.last - changed.first + 1};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(sdl_.picture, &band, &pixels, &pitch) != 0) {
      shown_dac_.clear();  // not shown after all: the next picture goes whole
      return;
    }
    ConvertRows(frame, changed.first, changed.last, static_cast<uint32_t*>(pixels), pitch);
    SDL_UnlockTexture(sdl_.picture);
    Draw();
  }
  if (timing_) timing_->Line("present", called_s, clock_.Seconds());
}

// The rows of the frame that look different from the picture shown (all of them
// when nothing of its size was shown yet: whole), which it keeps as shown.
RowSpan SdlWindow::KeepChangedRows(const Frame& frame, bool& whole) {
  whole = shown_dac_.empty();
  const RowSpan changed =
      whole ? RowSpan{0, frame.height - 1}
            : ChangedRows(frame, shown_pixels_.data(), shown_dac_.data(), shown_rows_);
  if (changed.empty()) return changed;
  shown_dac_.assign(frame.dac, frame.dac + 768);
  shown_pixels_.resize(static_cast<size_t>(frame.width) * frame.height);
  shown_rows_.resize(frame.height);
  for (int y = changed.first; y <= changed.last; ++y) {
    uint8_t* row = shown_pixels_.data() + static_cast<size_t>(y) * frame.width;
    const uint8_t* in = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch;
    // A row that changed only in its colours' levels keeps its pixels and colours.
    if (!whole && std::memcmp(row, in, static_cast<size_t>(frame.width)) == 0) continue;
    std::memcpy(row, in, static_cast<size_t>(frame.width));
    shown_rows_[y] = RowColours(row, frame.width);
  }
  return changed;
}

void SdlWindow::Draw() {
  if (surface_mode_) {
    DrawSurface({}, true);
    return;
  }
  SDL_SetRenderTarget(sdl_.renderer, nullptr);
  SDL_SetRenderDrawColor(sdl_.renderer, 0, 0, 0, 255);
  SDL_RenderClear(sdl_.renderer);
  int out_w = 0, out_h = 0;
  if (sdl_.picture != nullptr && SDL_GetRendererOutputSize(sdl_.renderer, &out_w, &out_h) == 0) {
    const ViewRect box = FitView(out_w, out_h, frame_w_, scaling_);
    const SDL_Rect dst{box.x, box.y, box.w, box.h};
    const bool smooth = scaling_ == Scaling::kSmooth;
    SDL_SetTextureScaleMode(sdl_.picture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    Prescale want = PrescaleFor(box, frame_w_, frame_h_);
    // Within the renderer's largest texture (0: no limit told).
    if (max_texture_w_ > 0) want.sx = std::max(1, std::min(want.sx, max_texture_w_ / frame_w_));
    if (max_texture_h_ > 0) want.sy = std::max(1, std::min(want.sy, max_texture_h_ / frame_h_));
    if (smooth || want.exact || !target_textures_) {
      SDL_RenderCopy(sdl_.renderer, sdl_.picture, nullptr, &dst);
    } else {
      // Whole-factor enlargement first, then one smooth step down to the box: sharp
      // pixels of equal size, where a direct nearest-neighbour stretch would make
      // some rows taller than others.
      if (sdl_.prescaled == nullptr || !(want == prescale_)) {
        if (sdl_.prescaled) SDL_DestroyTexture(sdl_.prescaled);
        sdl_.prescaled =
            SDL_CreateTexture(sdl_.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              frame_w_ * want.sx, frame_h_ * want.sy);
        if (sdl_.prescaled) SDL_SetTextureScaleMode(sdl_.prescaled, SDL_ScaleModeLinear);
        prescale_ = want;
      }
      if (sdl_.prescaled && SDL_SetRenderTarget(sdl_.renderer, sdl_.prescaled) == 0) {
        SDL_RenderCopy(sdl_.renderer, sdl_.picture, nullptr, nullptr);
        SDL_SetRenderTarget(sdl_.renderer, nullptr);
        SDL_RenderCopy(sdl_.renderer, sdl_.prescaled, nullptr, &dst);
      } else {
        SDL_RenderCopy(sdl_.renderer, sdl_.picture, nullptr, &dst);
      }
    }
  }
  SDL_RenderPresent(sdl_.renderer);
  // With vsync the present returns at a refresh; the next one is due a refresh
  // later, a little early so that the game does not miss it by a hair.
  next_present_s_ = clock_.Seconds() + refresh_s_ * 0.9;
}

}  // namespace host
