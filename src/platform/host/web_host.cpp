#include "platform/host/web_host.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host/frame_pixels.h"
#include "platform/host/web_audio.h"
#include "platform/host/web_input.h"
#include "platform/host/web_page.h"

namespace host {
namespace {

constexpr const char* kScreen = "#screen";  // the canvas
constexpr const char* kStage = "#stage";    // what goes full screen: canvas and border
// With sound the host wakes at every half tick to hand the worklet what it plays
// until the next wake, and this margin for a late wake and the message's way.
constexpr double kAudioWakeSeconds = kSecondsPerTick / 2;
constexpr double kAudioMarginSeconds = 0.020;
// While the ring is quiet the host wakes at the ticks and keeps the worklet only this
// far ahead: a sound the game starts is placed there, and the host takes the lead
// for it in the same wake.
constexpr double kAudioGuardSeconds = kAudioMarginSeconds / 2;
// Pictures at most this often: the browser shows them at its next refresh anyway.
constexpr double kPresentIntervalMs = 1000.0 / 60 * 0.9;
// In virtual time the page gets the thread back after this much work, and the last
// picture then.
constexpr double kVirtualSliceMs = 25;

class WebHost final : public CombinedHost {
 public:
  WebHost(const HostSettings& settings, bool virtual_time)
      : virtual_time_(virtual_time),
        input_(settings.mouse),
        mouse_(settings.mouse),
        start_ms_(emscripten_get_now()),
        slice_start_ms_(start_ms_) {
    if (virtual_time_) return;
    Listen();
    if (const int rate = settings.sound ? page::AudioRateHz() : 0; rate > 0) {
      lead_ = static_cast<size_t>(std::ceil((kAudioWakeSeconds + kAudioMarginSeconds) * rate));
      guard_ = static_cast<size_t>(std::ceil(kAudioGuardSeconds * rate));
      audio_ = std::make_unique<WebAudio>(rate, lead_, guard_);
    }
  }

  ~WebHost() override {
    if (virtual_time_) {
      Show();
      return;
    }
    emscripten_html5_remove_all_event_listeners();
    if (pointer_locked_) emscripten_exit_pointerlock();
  }

  uint64_t Ticks() override {
    if (virtual_time_) return ticks_;
    return static_cast<uint64_t>(Seconds() / kSecondsPerTick);
  }

  double Seconds() override {
    if (virtual_time_) return static_cast<double>(ticks_) * kSecondsPerTick;
    return (emscripten_get_now() - start_ms_) / 1000.0;
  }

  void IdleUntilNextTick() override {
    if (virtual_time_) {
      ++ticks_;
      if (emscripten_get_now() - slice_start_ms_ >= kVirtualSliceMs) {
        Show();
        page::Wait(0);
        slice_start_ms_ = emscripten_get_now();
      }
      return;
    }
    const double now_s = Seconds();
    const bool sounding = audio_ && !audio_->quiet();
    const double step_s = sounding ? kAudioWakeSeconds : kSecondsPerTick;
    const double next_s = (std::floor(now_s / step_s) + 1) * step_s;
    const double wait_ms = std::max(std::ceil((next_s - now_s) * 1000.0), 1.0);
    // The worklet must hold what it plays until the next wake and the margin: a wake
    // on input in between seldom hands anything over.
    HandOverBelow(sounding ? wait_ms / 1000.0 + kAudioMarginSeconds : kAudioGuardSeconds);
    if (!pending_.empty()) return;  // input came in since the last look
    page::Wait(wait_ms);
  }

  void PollEvents(std::vector<InputEvent>& out) override {
    // Before the machine plays on: a wake that came late first catches the worklet
    // up, so that what the game starts now is placed ahead of where it plays.
    HandOverBelow(kAudioGuardSeconds);
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
  }

  bool PresentDue() override {
    return virtual_time_ || emscripten_get_now() - last_present_ms_ >= kPresentIntervalMs;
  }

  void Present(const Frame& frame) override {
    // In virtual time only the last picture of a stretch of work is shown.
    if (!Convert(frame) || virtual_time_) return;
    last_present_ms_ = emscripten_get_now();
    Show();
  }

  AudioOut& audio() override { return no_audio_; }
  PulledAudio* pulled_audio() override { return audio_.get(); }

  void ShowFatal(std::string_view message) override {
    const std::string text(message);
    page::ShowFatal(text.c_str());
  }

 private:
  // The frame as RGBA pixels in rgba_; the rows that changed since the last show are
  // added to [dirty_first_, dirty_end_). False when nothing changed.
  bool Convert(const Frame& frame) {
    std::array<uint32_t, 256> colours{};
    for (int i = 0; i < 256; ++i) {
      const uint8_t* c = frame.dac + 3 * i;
      // ImageData's byte order: red, green, blue, alpha (a little-endian word).
      colours[static_cast<size_t>(i)] = 0xFF000000u | uint32_t{ExpandDacLevel(c[2])} << 16 |
                                        uint32_t{ExpandDacLevel(c[1])} << 8 | ExpandDacLevel(c[0]);
    }
    const size_t row_bytes = static_cast<size_t>(frame.width) * 4;
    if (frame.width != width_ || frame.height != height_) {
      width_ = frame.width;
      height_ = frame.height;
      rgba_.assign(row_bytes * static_cast<size_t>(height_), 0);
      dirty_first_ = 0;
      dirty_end_ = height_;
    }
    row_.resize(static_cast<size_t>(frame.width));
    bool changed = dirty_first_ < dirty_end_;
    for (int y = 0; y < frame.height; ++y) {
      const uint8_t* in = frame.pixels + static_cast<ptrdiff_t>(y) * frame.pitch;
      for (int x = 0; x < frame.width; ++x) row_[static_cast<size_t>(x)] = colours[in[x]];
      uint8_t* shown = rgba_.data() + row_bytes * static_cast<size_t>(y);
      if (std::memcmp(shown, row_.data(), row_bytes) == 0) continue;
      std::memcpy(shown, row_.data(), row_bytes);
      dirty_first_ = std::min(dirty_first_, y);
      dirty_end_ = std::max(dirty_end_, y + 1);
      changed = true;
    }
    return changed;
  }

  // When the worklet holds less than `seconds` past its place: hands it what it plays
  // until the next wake and the margin (all of it at once, in one message), or while
  // the ring is quiet up to the guard.
  void HandOverBelow(double seconds) {
    if (!audio_) return;
    const uint64_t place = page::AudioPlace();
    const auto need = static_cast<uint64_t>(seconds * audio_->rate_hz());
    if (audio_->ring().taken() >= place + need) return;
    const size_t ahead = audio_->period_samples();
    const uint64_t from = audio_->Take(place, ahead, chunk_);
    if (chunk_.empty()) return;
    page::PushAudio(chunk_.data(), static_cast<int>(chunk_.size()), from, static_cast<int>(lead_));
  }

  // Hands the changed rows to the page.
  void Show() {
    if (dirty_first_ >= dirty_end_) return;
    page::Present(rgba_.data(), width_, height_, dirty_first_, dirty_end_ - dirty_first_);
    dirty_first_ = height_;
    dirty_end_ = 0;
  }

  void Push(const std::vector<InputEvent>& events) {
    if (events.empty()) return;
    pending_.insert(pending_.end(), events.begin(), events.end());
    page::Wake();
  }

  // --- emscripten's callbacks: they run while the game waits in page::Wait.
  void Listen() {
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(window, this, true, &WebHost::OnKey);
    emscripten_set_keyup_callback(window, this, true, &WebHost::OnKey);
    emscripten_set_blur_callback(window, this, true, &WebHost::OnBlur);
    emscripten_set_mousedown_callback(kScreen, this, true, &WebHost::OnMouse);
    emscripten_set_mouseup_callback(window, this, true, &WebHost::OnMouse);
    emscripten_set_mousemove_callback(window, this, true, &WebHost::OnMouse);
    emscripten_set_pointerlockchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true,
                                              &WebHost::OnPointerLock);
  }

  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self_ptr) {
    auto& self = *static_cast<WebHost*>(self_ptr);
    DomKey key;
    key.code = e->code;
    key.key = e->key;
    key.shift = e->shiftKey;
    key.alt = e->altKey;
    key.ctrl = e->ctrlKey;
    key.meta = e->metaKey;
    key.repeat = e->repeat;
    std::vector<InputEvent> events;
    const KeyVerdict verdict = type == EMSCRIPTEN_EVENT_KEYDOWN ? self.input_.KeyDown(key, events)
                                                                : self.input_.KeyUp(key, events);
    if (verdict.toggle_fullscreen) ToggleFullscreen();
    self.Push(events);
    return verdict.prevent_default;
  }

  static EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* self_ptr) {
    auto& self = *static_cast<WebHost*>(self_ptr);
    std::vector<InputEvent> events;
    self.input_.FocusLost(events);
    self.Push(events);
    return false;
  }

  // The mouse is the game's while the pointer is locked to the canvas (a click on
  // it locks it, Esc frees it, as the browser rules).
  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self_ptr) {
    auto& self = *static_cast<WebHost*>(self_ptr);
    if (!self.pointer_locked_) {
      if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && self.mouse_) {
        emscripten_request_pointerlock(kScreen, false);
      }
      return false;
    }
    std::vector<InputEvent> events;
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
      self.input_.MouseMotion(static_cast<int>(e->movementX), static_cast<int>(e->movementY),
                              events);
    } else {
      self.input_.MouseButton(e->button, type == EMSCRIPTEN_EVENT_MOUSEDOWN, events);
    }
    self.Push(events);
    return true;
  }

  static EM_BOOL OnPointerLock(int, const EmscriptenPointerlockChangeEvent* e, void* self_ptr) {
    static_cast<WebHost*>(self_ptr)->pointer_locked_ = e->isActive;
    return false;
  }

  static void ToggleFullscreen() {
    EmscriptenFullscreenChangeEvent status{};
    if (emscripten_get_fullscreen_status(&status) == EMSCRIPTEN_RESULT_SUCCESS &&
        status.isFullscreen) {
      emscripten_exit_fullscreen();
    } else {
      emscripten_request_fullscreen(kStage, false);
    }
  }

  bool virtual_time_;
  WebInput input_;
  bool mouse_;
  // Without a device (replays, no sound) the machine has no card output to write.
  struct NoAudio final : AudioOut {
    void Write(std::span<const int16_t>, int) override {}
  } no_audio_;
  std::unique_ptr<WebAudio> audio_;  // null without sound
  size_t lead_ = 0;                  // samples taken past the worklet's place at a wake
  size_t guard_ = 0;                 // the same while the ring is quiet
  std::vector<int16_t> chunk_;
  double start_ms_;
  double slice_start_ms_;
  uint64_t ticks_ = 0;
  double last_present_ms_ = -1e9;
  bool pointer_locked_ = false;
  std::vector<InputEvent> pending_;
  std::vector<uint8_t> rgba_;  // the picture as the page has it (after Show)
  std::vector<uint32_t> row_;  // one row, converted
  int width_ = 0, height_ = 0;
  int dirty_first_ = 0, dirty_end_ = 0;  // rows changed since the last Show
};

}  // namespace

std::unique_ptr<Host> MakeWebHost(const HostSettings& settings, bool virtual_time) {
  return std::make_unique<WebHost>(settings, virtual_time);
}

}  // namespace host
