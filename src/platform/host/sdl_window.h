// The window host's window: opening it, how a picture reaches it (a renderer, or
// the window's own surface where a renderer would rasterise on the CPU), pacing to
// the display's refresh, full screen and the fatal-error box.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/host/frame_out.h"
#include "platform/host/host_clock.h"
#include "platform/host/host_settings.h"
#include "platform/host/message_box.h"
#include "platform/host/scaled_rows.h"
#include "platform/host/view_rect.h"

namespace host {

class TimingLog;

class SdlWindow final : public FrameOut, public MessageBox {
 public:
  // Opens the window full screen or not, at the starting size and with the
  // scaling mode of settings. Throws HostError with a clear message when no window
  // can be opened. The clock paces the presents; timing may be null.
  SdlWindow(const HostSettings& settings, HostClock& clock, TimingLog* timing);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool PresentDue() override { return clock_.Seconds() >= next_present_s_; }
  void Present(const Frame& frame) override;
  void ShowFatal(std::string_view message) override;

  // The window's icon (the desktop's default when never set).
  void SetIcon(const IconImage& icon);
  void ToggleFullscreen();
  void SetTitle(const char* title);
  // The window must be drawn again (exposed, resized, restored): done at the next
  // RedrawIfAsked, once however often it was asked.
  void AskRedraw() { redraw_ = true; }
  void RedrawIfAsked();
  bool HasInputFocus() const;

 private:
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
    ~Handles();
  };

  void Draw();
  bool MakeTextures(int width, int height);
  RowSpan KeepChangedRows(const Frame& frame, bool& whole);
  bool OpenWindowSurface();
  bool UseWindowSurface();
  void DrawSurface(RowSpan changed, bool whole);

  Handles sdl_;
  HostClock& clock_;
  TimingLog* timing_;
  Scaling scaling_;
  bool target_textures_ = false;
  int max_texture_w_ = 0, max_texture_h_ = 0;
  double refresh_s_;
  double next_present_s_ = 0;
  int frame_w_ = 0, frame_h_ = 0;
  Prescale prescale_;
  std::vector<uint8_t> shown_pixels_;  // the picture last shown, to skip repeats
  std::vector<uint8_t> shown_dac_;
  bool redraw_ = false;
  // Without a renderer: the picture drawn into the window's own surface, only the
  // rows that changed (see UseWindowSurface).
  bool surface_mode_ = false;
  SDL_Surface* surface_ = nullptr;  // the one last drawn into; the window owns it
  ViewRect surface_box_;
  AxisMap xs_, ys_;
  std::vector<ColourSet> shown_rows_;  // the colours of each row of the picture shown
};

}  // namespace host
