// The window's icon, read from the generated PNG (build/icons, or the install's
// hicolor theme) for the window host.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/host/host_settings.h"

namespace platform {

// The PNG as 8-bit RGBA; nullopt when it is missing or unreadable (the window then
// keeps the desktop's default icon: nothing the player needs).
std::optional<host::IconImage> ReadWindowIcon(const std::filesystem::path& png);

}  // namespace platform
