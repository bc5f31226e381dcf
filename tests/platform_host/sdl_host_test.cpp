// The window host on SDL's offscreen ("dummy") display: needs no screen and no
// sound device, so it runs under CI too.
#include "platform/host/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dummy_display.h"
#include "platform/host/host_error.h"
#include "platform/host/pull_ring.h"

namespace host {
namespace {

class SdlHostTest : public DummyDisplayTest {
 protected:
  static uint32_t PixelAt(int x, int y) {
    SDL_Renderer* renderer = SDL_GetRenderer(TheWindow());
    if (renderer == nullptr) {  // the host draws into the window's surface
      SDL_Surface* surface = SDL_GetWindowSurface(TheWindow());
      if (surface == nullptr || x >= surface->w || y >= surface->h) return 0;
      const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
      uint32_t value = 0;
      std::memcpy(&value, row + x * 4, 4);
      uint8_t r = 0, g = 0, b = 0;
      SDL_GetRGB(value, surface->format, &r, &g, &b);
      return 0xFF000000u | r << 16 | g << 8 | b;
    }
    uint32_t pixel = 0;
    const SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return pixel | 0xFF000000u;
  }
};

// A picture with colour 1 (red) on its left half and 2 (blue) on its right, except
// its top row, which is colour 3 (white).
struct TestPicture {
  TestPicture(int w, int h) : pixels(static_cast<size_t>(w) * h), dac(768, 0) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) pixels[y * w + x] = y == 0 ? 3 : x < w / 2 ? 1 : 2;
    }
    dac[3] = 63;
    dac[8] = 63;
    dac[9] = dac[10] = dac[11] = 63;
    frame = Frame{pixels.data(), w, h, w, dac.data()};
  }
  std::vector<uint8_t> pixels;
  std::vector<uint8_t> dac;
  Frame frame;
};

constexpr uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu,
                   kBlack = 0xFF000000u;

TEST_F(SdlHostTest, WindowIsTitledAndShowsTheFullPicture) {
  auto host = Open();
  ASSERT_TRUE(host);
  ASSERT_NE(TheWindow(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(TheWindow()), "Piekarnia");
  int w = 0, h = 0;
  SDL_GetWindowSize(TheWindow(), &w, &h);
  SDL_SetWindowSize(TheWindow(), 640, 480);
  std::vector<InputEvent> events;
  host->input().PollEvents(events);
  TestPicture picture(640, 480);
  host->frames().Present(picture.frame);
  EXPECT_EQ(PixelAt(0, 0), kWhite);
  EXPECT_EQ(PixelAt(639, 0), kWhite);
  EXPECT_EQ(PixelAt(0, 1), kRed);
  EXPECT_EQ(PixelAt(319, 479), kRed);
  EXPECT_EQ(PixelAt(320, 1), kBlue);
  EXPECT_EQ(PixelAt(639, 479), kBlue);
}

TEST_F(SdlHostTest, LowResolutionPictureFillsAFourThreeBoxWithBlackBorders) {
  auto host = Open();
  ASSERT_TRUE(host);
  SDL_SetWindowSize(TheWindow(), 800, 480);
  std::vector<InputEvent> events;
  host->input().PollEvents(events);
  TestPicture picture(320, 200);
  host->frames().Present(picture.frame);
  // The box is 640x480 from x = 80: its pixels are 2 wide and 2.4 tall.
  EXPECT_EQ(PixelAt(79, 240), kBlack);
  EXPECT_EQ(PixelAt(720, 240), kBlack);
  EXPECT_EQ(PixelAt(80, 0), kWhite);
  EXPECT_EQ(PixelAt(80, 4), kRed);
  EXPECT_EQ(PixelAt(80 + 319, 479), kRed);
  EXPECT_EQ(PixelAt(80 + 320, 240), kBlue);
  EXPECT_EQ(PixelAt(719, 479), kBlue);
}

TEST_F(SdlHostTest, ModeSwitchesShowEachPictureWhole) {
  auto host = Open();
  ASSERT_TRUE(host);
  SDL_SetWindowSize(TheWindow(), 640, 480);
  std::vector<InputEvent> events;
  host->input().PollEvents(events);
  TestPicture low(320, 200), high(640, 480);
  for (const Frame* frame : {&low.frame, &high.frame, &low.frame}) {
    SCOPED_TRACE(frame->width);
    host->frames().Present(*frame);
    EXPECT_EQ(PixelAt(0, 0), kWhite);
    EXPECT_EQ(PixelAt(0, 5), kRed);
    EXPECT_EQ(PixelAt(639, 479), kBlue);
  }
  // 320x200: the top row is 2.4 window rows tall; 640x480: one.
  EXPECT_EQ(PixelAt(0, 1), kWhite);
  host->frames().Present(high.frame);
  EXPECT_EQ(PixelAt(0, 1), kRed);
}

// A new palette entry or a changed pixel shows, and the rest stays as it was; the
// last step needs the host to know which colours the changed row now holds. Both
// ways of showing send only the changed rows: the window's surface and the
// renderer's texture.
TEST_F(SdlHostTest, ChangesOfAFewRowsShowAndTheRestStays) {
  for (const char* renderer : {"0", "1"}) {
    SCOPED_TRACE(std::string("PIEKARNIA_WINDOW_RENDERER=") + renderer);
    setenv("PIEKARNIA_WINDOW_RENDERER", renderer, 1);
    auto host = Open();
    unsetenv("PIEKARNIA_WINDOW_RENDERER");
    ASSERT_TRUE(host);
    EXPECT_EQ(SDL_GetRenderer(TheWindow()) != nullptr, renderer[0] == '1');
    SDL_SetWindowSize(TheWindow(), 640, 480);
    std::vector<InputEvent> events;
    host->input().PollEvents(events);
    TestPicture picture(640, 480);
    host->frames().Present(picture.frame);
    constexpr uint32_t kCyan = 0xFF00FFFFu;
    picture.dac[9] = 0;  // colour 3, the top row: white to cyan
    host->frames().Present(picture.frame);
    EXPECT_EQ(PixelAt(5, 0), kCyan);
    EXPECT_EQ(PixelAt(5, 1), kRed);
    EXPECT_EQ(PixelAt(639, 479), kBlue);
    picture.pixels[100 * 640 + 10] = 3;
    host->frames().Present(picture.frame);
    EXPECT_EQ(PixelAt(10, 100), kCyan);
    EXPECT_EQ(PixelAt(11, 100), kRed);
    picture.dac[9] = 63;  // back to white, the new pixel too
    host->frames().Present(picture.frame);
    EXPECT_EQ(PixelAt(5, 0), kWhite);
    EXPECT_EQ(PixelAt(10, 100), kWhite);
    EXPECT_EQ(PixelAt(10, 101), kRed);
    picture.pixels[479 * 640 + 639] = 1;  // the last row alone
    host->frames().Present(picture.frame);
    EXPECT_EQ(PixelAt(639, 479), kRed);
    EXPECT_EQ(PixelAt(638, 479), kBlue);
    EXPECT_EQ(PixelAt(5, 0), kWhite);
  }
}

TEST_F(SdlHostTest, ClosingTheWindowAndKeysArriveAsEvents) {
  auto host = Open();
  ASSERT_TRUE(host);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&key);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  host->clock().IdleUntilNextTick();  // wakes for the events and keeps them
  std::vector<InputEvent> events;
  host->input().PollEvents(events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::KeyDown);
  EXPECT_EQ(events[0].key, (KeyCode{27, 0x01}));
  EXPECT_EQ(events[1].kind, InputEvent::Kind::Quit);
}

TEST_F(SdlHostTest, AltEnterTogglesFullScreenAndStaysWithTheHost) {
  auto host = Open();
  ASSERT_TRUE(host);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_RETURN;
  key.key.keysym.mod = KMOD_LALT;
  std::vector<InputEvent> events;
  const auto full = [] { return (SDL_GetWindowFlags(TheWindow()) & SDL_WINDOW_FULLSCREEN) != 0; };
  ASSERT_FALSE(full());
  SDL_PushEvent(&key);
  host->input().PollEvents(events);
  EXPECT_TRUE(full());
  SDL_PushEvent(&key);
  host->input().PollEvents(events);
  EXPECT_FALSE(full());
  EXPECT_TRUE(events.empty());
}

TEST_F(SdlHostTest, FullscreenOptionStartsFullScreen) {
  HostSettings settings;
  settings.fullscreen = true;
  auto host = Open(settings);
  ASSERT_TRUE(host);
  EXPECT_NE(SDL_GetWindowFlags(TheWindow()) & SDL_WINDOW_FULLSCREEN, 0u);
}

TEST_F(SdlHostTest, ClockCountsTicksOfTheRealTimer) {
  auto host = Open();
  ASSERT_TRUE(host);
  const uint64_t first = host->clock().Ticks();
  host->clock().IdleUntilNextTick();
  host->clock().IdleUntilNextTick();
  EXPECT_GE(host->clock().Ticks(), first);
  // Ticks and seconds are one clock.
  const double seconds = host->clock().Seconds();
  const uint64_t ticks = host->clock().Ticks();
  EXPECT_LE(static_cast<double>(ticks), seconds * 1193180.0 / 65536.0 + 1e-9);
  EXPECT_GE(host->clock().Seconds(), seconds);
}

TEST_F(SdlHostTest, WithoutASoundDeviceItPlaysSilentlyAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ::testing::internal::CaptureStderr();
  auto host = Open();
  ASSERT_TRUE(host);
  EXPECT_EQ(host->pulled_audio(), nullptr);  // the card is not played ahead for nobody
  const std::vector<int16_t> samples(800, 1000);
  for (int i = 0; i < 3; ++i) host->audio().Write(samples, 8000);
  host->clock().IdleUntilNextTick();
  const std::string err = ::testing::internal::GetCapturedStderr();
  const auto first = err.find("playing silently");
  EXPECT_NE(first, std::string::npos) << err;
  EXPECT_EQ(err.find("playing silently", first + 1), std::string::npos) << err;
}

// Where no sound server answers, SDL tries ALSA; without a card alsa-lib would print
// eight lines of its own before ours.
TEST_F(SdlHostTest, WithoutASoundCardThePlayerReadsOneLineAndNoneFromAlsa) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  const std::string config = ::testing::TempDir() + "/no-such-alsa.conf";
  setenv("ALSA_CONFIG_PATH", config.c_str(), 1);  // no device at all, whatever the machine has
  ::testing::internal::CaptureStderr();
  auto host = Open();
  const std::string err = ::testing::internal::GetCapturedStderr();
  unsetenv("ALSA_CONFIG_PATH");
  ASSERT_TRUE(host);
  EXPECT_EQ(host->pulled_audio(), nullptr);
  EXPECT_EQ(err.rfind("piekarnia: no sound device (", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(SdlHostTest, TheDeviceTakesPeriodsOfAboutTwentyMillisecondsFromItsRing) {
  auto host = Open();
  ASSERT_TRUE(host);
  PulledAudio* device = host->pulled_audio();
  ASSERT_NE(device, nullptr);
  const double period_s = static_cast<double>(device->period_samples()) / device->rate_hz();
  EXPECT_GE(period_s, 0.020);
  EXPECT_LE(period_s, 0.030);
  const std::vector<int16_t> samples(device->period_samples() * 3, 1000);
  EXPECT_EQ(device->ring().Append(samples), samples.size());
  for (int i = 0; i < 200 && device->ring().level() > 0; ++i) SDL_Delay(5);
  EXPECT_EQ(device->ring().level(), 0u);  // the device's thread took them
}

TEST_F(SdlHostTest, NoSoundOpensNoDeviceAndSaysNothing) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  HostSettings settings;
  settings.sound = false;
  ::testing::internal::CaptureStderr();
  auto host = Open(settings);
  ASSERT_TRUE(host);
  const std::vector<int16_t> samples(800, 1000);
  host->audio().Write(samples, 8000);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// The window's events as a user's desktop sends them.
void PushWindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.windowID = 1;
  SDL_PushEvent(&e);
}

std::vector<InputEvent::Kind> KindsOf(Host& host) {
  std::vector<InputEvent> events;
  host.input().PollEvents(events);
  std::vector<InputEvent::Kind> kinds;
  for (const auto& e : events) kinds.push_back(e.kind);
  return kinds;
}

double RealSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// Alt+Tab must not cost the player the bakery: while the window is in the
// background the clock stands still, and it goes on from there when it comes back.
TEST_F(SdlHostTest, LosingTheFocusStopsTheClockUntilItComesBack) {
  using Kind = InputEvent::Kind;
  auto host = Open();
  ASSERT_TRUE(host);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_TRUE(KindsOf(*host).empty());
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(KindsOf(*host), std::vector<Kind>{Kind::Paused});
  const double stopped = host->clock().Seconds();
  const uint64_t ticks = host->clock().Ticks();
  SDL_Delay(80);
  EXPECT_EQ(host->clock().Seconds(), stopped);
  EXPECT_EQ(host->clock().Ticks(), ticks);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);  // once paused, it stays so
  EXPECT_TRUE(KindsOf(*host).empty());
  const double back = RealSeconds();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(KindsOf(*host), std::vector<Kind>{Kind::Resumed});
  SDL_Delay(20);
  const double moved = host->clock().Seconds() - stopped;
  EXPECT_GT(moved, 0.0);
  EXPECT_LE(moved, RealSeconds() - back);  // none of the paused time counts
}

TEST_F(SdlHostTest, WithoutPauseWhenInactiveTheClockGoesOn) {
  HostSettings settings;
  settings.pause_when_inactive = false;
  auto host = Open(settings);
  ASSERT_TRUE(host);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(KindsOf(*host).empty());
  const double before = host->clock().Seconds();
  SDL_Delay(80);
  EXPECT_GE(host->clock().Seconds() - before, 0.079);
}

// Mouse input is the game's only while the window holds the pointer: in the game
// scene, with the focus, not let go with Ctrl+F10. A click takes it back and is the
// window's. F12 asks for a screenshot and never reaches the game.
TEST_F(SdlHostTest, ThePointerIsTheGamesOnlyWhileHeld) {
  using Kind = InputEvent::Kind;
  auto host = Open();
  ASSERT_TRUE(host);
  const auto motion = [] {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = 3;
    SDL_PushEvent(&e);
  };
  const auto click = [] {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
  };
  const auto key = [](SDL_Scancode code, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  };
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  motion();  // the menus: the pointer is free
  EXPECT_TRUE(KindsOf(*host).empty());
  host->input().WantPointer(true);
  motion();
  EXPECT_EQ(KindsOf(*host), std::vector<Kind>{Kind::MouseMotion});
  key(SDL_SCANCODE_F10, KMOD_LCTRL);
  motion();
  click();  // takes the pointer back
  EXPECT_TRUE(KindsOf(*host).empty());
  motion();
  key(SDL_SCANCODE_F12, KMOD_NONE);
  EXPECT_EQ(KindsOf(*host), (std::vector<Kind>{Kind::MouseMotion, Kind::Screenshot}));
  host->input().WantPointer(false);
  motion();
  EXPECT_TRUE(KindsOf(*host).empty());
}

TEST(SdlHostNoDisplay, NoDisplayIsAFatalErrorPointingToHeadless) {
  setenv("SDL_VIDEODRIVER", "no-such-display", 1);
  try {
    auto host = MakeSdlHost(HostSettings{});
    FAIL() << "opened a window";
  } catch (const HostError& e) {
    EXPECT_NE(std::string(e.what()).find("--headless"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace host
