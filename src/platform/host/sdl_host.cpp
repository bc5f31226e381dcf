#include "platform/host/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>

#include "platform/dos/timer.h"
#include "platform/host/frame_pixels.h"
#include "platform/host/scaled_rows.h"
#include "platform/host/sdl_audio_device.h"
#include "platform/host/sdl_input.h"
#include "platform/host/timing_log.h"
#include "platform/host/view_rect.h"
#include "platform/stop.h"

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

[[noreturn]] void NoWindow(const std::string& why) {
  throw platform::FatalError("cannot open a window: " + why +
                             " (use --headless to run without a display)");
}

// Owns the SDL handles and lets them go in the right order however far the
// construction got.
struct Handles {
  bool video = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* picture = nullptr;    // the frame at its own size
  SDL_Texture* prescaled = nullptr;  // the frame enlarged by whole factors
  Handles() = default;
  Handles(const Handles&) = delete;
  Handles& operator=(const Handles&) = delete;
  ~Handles() {
    if (prescaled) SDL_DestroyTexture(prescaled);
    if (picture) SDL_DestroyTexture(picture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

class SdlHost final : public Host {
 public:
  explicit SdlHost(const platform::Options& options);

  uint64_t Ticks() override {
    return static_cast<uint64_t>(std::floor(Seconds() / dos::kSecondsPerTick));
  }
  double Seconds() override {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_count_) / count_per_second_;
  }
  void IdleUntilNextTick() override;
  void PollEvents(std::vector<InputEvent>& out) override;
  bool PresentDue() override { return Seconds() >= next_present_s_; }
  void Present(const Frame& frame) override;
  AudioOut& audio() override { return *audio_; }
  void ShowFatal(std::string_view message) override {
    // The box must be seen and clicked: out of full screen, the pointer let go.
    SDL_SetWindowFullscreen(sdl_.window, 0);
    SDL_SetRelativeMouseMode(SDL_FALSE);
    const std::string text(message);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Piekarnia", text.c_str(), sdl_.window);
  }

 private:
  void Handle(const SDL_Event& event, std::vector<InputEvent>& out);
  void ToggleFullscreen();
  void Capture(bool on);
  void Draw();
  bool MakeTextures(int width, int height);
  bool SameAsShown(const Frame& frame) const;
  void KeepShown(const Frame& frame);
  bool OpenWindowSurface();
  bool UseWindowSurface();
  void DrawSurface(RowSpan changed, bool whole);

  Handles sdl_;
  std::unique_ptr<TimingLog> timing_;  // PIEKARNIA_TIMING, for the benchmarks
  bool mouse_;
  bool target_textures_ = false;
  InputTranslator input_;
  std::unique_ptr<SdlAudioDevice> audio_;
  uint64_t start_count_ = 0;
  double count_per_second_ = 1;
  double refresh_s_ = 1.0 / kDefaultRefreshHz;
  double next_present_s_ = 0;
  int frame_w_ = 0, frame_h_ = 0;
  Prescale prescale_;
  std::vector<uint8_t> shown_pixels_;  // the picture last shown, to skip repeats
  std::vector<uint8_t> shown_dac_;
  std::deque<SDL_Event> pending_;  // events taken while waiting, not yet handed out
  bool redraw_ = false;
  // Without a renderer: the picture drawn into the window's own surface, only the
  // rows that changed (see UseWindowSurface).
  bool surface_mode_ = false;
  SDL_Surface* surface_ = nullptr;  // the one last drawn into; the window owns it
  ViewRect surface_box_;
  AxisMap xs_, ys_;
  std::vector<ColourSet> shown_rows_;  // the colours of each row of the picture shown
};

SdlHost::SdlHost(const platform::Options& options)
    : timing_(TimingLog::FromEnvironment()), mouse_(!options.no_mouse), input_(!options.no_mouse) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) NoWindow(SDL_GetError());
  sdl_.video = true;

  // Twice the size where the desktop has room for it, else the picture's own size.
  int scale = 1;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w >= 2 * kBaseWidth &&
      usable.h >= 2 * kBaseHeight) {
    scale = 2;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  sdl_.window = SDL_CreateWindow("Piekarnia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 kBaseWidth * scale, kBaseHeight * scale, flags);
  if (sdl_.window == nullptr) NoWindow(SDL_GetError());
  SDL_SetWindowMinimumSize(sdl_.window, 320, 240);

  surface_mode_ = !HasGpuDevice() && OpenWindowSurface();
  if (!surface_mode_) {
    sdl_.renderer =
        SDL_CreateRenderer(sdl_.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (sdl_.renderer == nullptr) {
      sdl_.renderer = SDL_CreateRenderer(sdl_.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (sdl_.renderer == nullptr) NoWindow(SDL_GetError());
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl_.renderer, &info) == 0) {
      target_textures_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    }
    if (RasterisesOnCpu(sdl_.renderer)) surface_mode_ = UseWindowSurface();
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

  audio_ = std::make_unique<SdlAudioDevice>(!options.no_sound, timing_.get());
  count_per_second_ = static_cast<double>(SDL_GetPerformanceFrequency());
  start_count_ = SDL_GetPerformanceCounter();
  if (timing_) timing_->SetClock(start_count_, count_per_second_);
  if ((SDL_GetWindowFlags(sdl_.window) & SDL_WINDOW_INPUT_FOCUS) != 0) Capture(true);
}

void SdlHost::IdleUntilNextTick() {
  if (redraw_) {
    redraw_ = false;
    Draw();
  }
  // An event taken in an earlier wait is still to be handed out: no sleeping on it.
  if (!pending_.empty()) return;
  const double now = Seconds();
  const double next_tick = (std::floor(now / dos::kSecondsPerTick) + 1) * dos::kSecondsPerTick;
  // Up to the tick boundary, not a hair before it: a wake just short of it would
  // only bring the game back to idle again at once.
  int wait_ms = static_cast<int>(std::ceil((next_tick - now) * 1000));
  const double refill_s = audio_->SecondsUntilRefill();
  // Never past the moment the audio must be refilled.
  if (refill_s >= 0) wait_ms = std::min(wait_ms, static_cast<int>(std::floor(refill_s * 1000)));
  if (wait_ms <= 0) return;
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, wait_ms) == 1) pending_.push_back(event);
}

void SdlHost::PollEvents(std::vector<InputEvent>& out) {
  while (!pending_.empty()) {
    const SDL_Event event = pending_.front();
    pending_.pop_front();
    Handle(event, out);
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) Handle(event, out);
  if (redraw_) {
    redraw_ = false;
    Draw();
  }
}

void SdlHost::Handle(const SDL_Event& event, std::vector<InputEvent>& out) {
  const size_t before = out.size();
  const HostAction action = input_.Translate(event, out);
  if (timing_) {
    for (size_t i = before; i < out.size(); ++i) {
      if (out[i].kind == InputEvent::Kind::KeyDown)
        timing_->Line("key", Seconds(), out[i].key.scan);
    }
  }
  switch (action) {
    case HostAction::ToggleFullscreen:
      ToggleFullscreen();
      break;
    case HostAction::FocusGained:
      Capture(true);
      break;
    case HostAction::FocusLost:
      Capture(false);
      break;
    case HostAction::Redraw:
      redraw_ = true;
      break;
    case HostAction::None:
      break;
  }
}

void SdlHost::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(sdl_.window) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(sdl_.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  redraw_ = true;
}

// The game reads the mouse as relative motion, so the pointer is held in the
// window while it has the focus and let go when it loses it.
void SdlHost::Capture(bool on) {
  if (!mouse_) return;
  SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

// Draws into the window's own surface, which SDL shows through the X server's
// shared memory without OpenGL; false when the window has no 32-bit surface.
bool SdlHost::OpenWindowSurface() {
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
bool SdlHost::UseWindowSurface() {
  SDL_DestroyRenderer(sdl_.renderer);
  sdl_.renderer = nullptr;
  if (OpenWindowSurface()) return true;
  sdl_.renderer =
      SDL_CreateRenderer(sdl_.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (sdl_.renderer == nullptr) sdl_.renderer = SDL_CreateRenderer(sdl_.window, -1, 0);
  if (sdl_.renderer == nullptr) NoWindow(SDL_GetError());
  return false;
}

// Draws the rows of the shown picture that changed (all of it, borders too, when
// whole or when the window's surface is new) and sends only them to the screen.
void SdlHost::DrawSurface(RowSpan changed, bool whole) {
  SDL_Surface* surface = SDL_GetWindowSurface(sdl_.window);
  if (surface == nullptr || surface->format->BytesPerPixel != 4 || frame_w_ <= 0) return;
  const ViewRect box = FitView(surface->w, surface->h, frame_w_);
  if (surface != surface_ || !(box == surface_box_) ||
      xs_.first.size() != static_cast<size_t>(box.w)) {
    whole = true;
    surface_ = surface;
    surface_box_ = box;
    xs_ = MapAxis(frame_w_, box.w);
    ys_ = MapAxis(frame_h_, box.h);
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
  next_present_s_ = Seconds() + refresh_s_ * 0.9;
}

bool SdlHost::MakeTextures(int width, int height) {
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

void SdlHost::Present(const Frame& frame) {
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
  // changed without changing it costs nothing here.
  if (surface_mode_) {
    const bool whole = shown_dac_.empty();
    const RowSpan changed =
        whole ? RowSpan{0, frame.height - 1}
              : ChangedRows(frame, shown_pixels_.data(), shown_dac_.data(), shown_rows_);
    if (changed.empty()) return;
    const double called_s = timing_ ? Seconds() : 0;
    if (whole) {
      KeepShown(frame);
    } else {  // the other rows are the same already
      shown_dac_.assign(frame.dac, frame.dac + 768);
      for (int y = changed.first; y <= changed.last; ++y) {
        std::memcpy(shown_pixels_.data() + static_cast<size_t>(y) * frame.width,
                    frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch,
                    static_cast<size_t>(frame.width));
      }
    }
    shown_rows_.resize(frame.height);
    for (int y = changed.first; y <= changed.last; ++y) {
      shown_rows_[y] =
          RowColours(shown_pixels_.data() + static_cast<size_t>(y) * frame.width, frame.width);
    }
    DrawSurface(changed, whole);
    if (timing_) timing_->Line("present", called_s, Seconds());
    return;
  }
  if (SameAsShown(frame)) return;
  const double called_s = timing_ ? Seconds() : 0;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(sdl_.picture, nullptr, &pixels, &pitch) != 0) return;
  ConvertFrame(frame, static_cast<uint32_t*>(pixels), pitch);
  SDL_UnlockTexture(sdl_.picture);
  KeepShown(frame);
  Draw();
  if (timing_) timing_->Line("present", called_s, Seconds());
}

bool SdlHost::SameAsShown(const Frame& frame) const {
  if (shown_dac_.empty() || std::memcmp(shown_dac_.data(), frame.dac, shown_dac_.size()) != 0) {
    return false;
  }
  for (int y = 0; y < frame.height; ++y) {
    if (std::memcmp(shown_pixels_.data() + static_cast<size_t>(y) * frame.width,
                    frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch,
                    static_cast<size_t>(frame.width)) != 0) {
      return false;
    }
  }
  return true;
}

void SdlHost::KeepShown(const Frame& frame) {
  shown_dac_.assign(frame.dac, frame.dac + 768);
  shown_pixels_.resize(static_cast<size_t>(frame.width) * frame.height);
  for (int y = 0; y < frame.height; ++y) {
    std::memcpy(shown_pixels_.data() + static_cast<size_t>(y) * frame.width,
                frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch,
                static_cast<size_t>(frame.width));
  }
}

void SdlHost::Draw() {
  if (surface_mode_) {
    DrawSurface({}, true);
    return;
  }
  SDL_SetRenderTarget(sdl_.renderer, nullptr);
  SDL_SetRenderDrawColor(sdl_.renderer, 0, 0, 0, 255);
  SDL_RenderClear(sdl_.renderer);
  int out_w = 0, out_h = 0;
  if (sdl_.picture != nullptr && SDL_GetRendererOutputSize(sdl_.renderer, &out_w, &out_h) == 0) {
    const ViewRect box = FitView(out_w, out_h, frame_w_);
    const SDL_Rect dst{box.x, box.y, box.w, box.h};
    const Prescale want = PrescaleFor(box, frame_w_, frame_h_);
    if (want.exact || !target_textures_) {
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
  next_present_s_ = Seconds() + refresh_s_ * 0.9;
}

}  // namespace

std::unique_ptr<Host> MakeSdlHost(const platform::Options& options) {
  return std::make_unique<SdlHost>(options);
}

}  // namespace host
