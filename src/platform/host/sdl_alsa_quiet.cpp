#include "platform/host/sdl_alsa_quiet.h"

#include <dlfcn.h>

namespace host {
namespace {

// alsa-lib's snd_lib_error_handler_t.
extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceAlsaErrors() {
  // The handle stays open: the handler must outlive every use of the library.
  static void* const library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"));
  if (set != nullptr) set(&IgnoreAlsaError);
}

}  // namespace host
