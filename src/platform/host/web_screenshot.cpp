// The web build's --shot: the page saves its canvas instead (browser/page.js), so the
// option is refused before the run starts (src/web_main.cpp) and this is never
// reached; it stands where screenshot.cpp's libpng writer stands natively.
#include "platform/screenshot.h"

#include "platform/stop.h"

namespace platform {

void WriteScreenshot(const host::Frame&, const std::filesystem::path& path) {
  throw FatalError(path.string(), "cannot create", "no PNG writer in the web build");
}

}  // namespace platform
