// The web build's WriteScreenshot, where screenshot.cpp's libpng writer stands
// natively: the page saves its canvas instead, so src/web_main.cpp refuses --shot
// before the run starts and this is never reached.
#include "platform/screenshot.h"
#include "platform/stop.h"

namespace platform {

void WriteScreenshot(const host::Frame&, const std::filesystem::path& path) {
  throw FatalError(path.string(), "cannot create", "no PNG writer in the web build");
}

}  // namespace platform
