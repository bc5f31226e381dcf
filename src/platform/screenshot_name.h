// The screenshots the player takes (F12): each under a name of its own, made of the
// local time it was taken, in the run's screenshot directory.
#pragma once

#include <ctime>
#include <filesystem>

#include "platform/host/frame_out.h"

namespace platform {

// "piekarnia-YYYYMMDD-HHMMSS.png"; from the second picture of the same second on,
// "-2", "-3"... before the extension.
std::filesystem::path ShotFileName(const std::tm& local, int nth);

// Writes the frame as a PNG into dir (made when missing) under the first name of
// now not taken yet, and returns its path. Throws FatalError naming the file or the
// directory when it cannot be written.
std::filesystem::path SaveShotInto(const host::Frame& frame, const std::filesystem::path& dir);

}  // namespace platform
