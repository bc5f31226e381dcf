// The entry of piekarnia-window.so (sdl_window_loader.h): the SDL2 window host.
#include <type_traits>

#include "platform/host/sdl_host.h"
#include "platform/host/sdl_window_loader.h"

extern "C" __attribute__((visibility("default"))) host::Host* PiekarniaMakeWindowHost(
    const host::HostSettings& settings) {
  static_assert(std::is_same_v<decltype(&PiekarniaMakeWindowHost), host::MakeWindowHostFn>);
  return host::MakeSdlHost(settings).release();
}
