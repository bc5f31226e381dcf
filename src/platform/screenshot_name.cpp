#include "platform/screenshot_name.h"

#include <array>
#include <cstdio>
#include <string>
#include <system_error>

#include "platform/excerpt.h"
#include "platform/screenshot.h"
#include "platform/stop.h"

namespace platform {
namespace {

// Pictures of one second beyond this many are refused rather than searched for.
constexpr int kMaxPerSecond = 100;

}  // namespace

std::filesystem::path ShotFileName(const std::tm& local, int nth) {
  std::array<char, 64> name{};
  std::snprintf(name.data(), name.size(), "piekarnia-%04d%02d%02d-%02d%02d%02d",
                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec);
  std::string file = name.data();
  if (nth > 1) {
    file += '-';
    file += std::to_string(nth);
  }
  file += ".png";
  return file;
}

std::filesystem::path SaveShotInto(const host::Frame& frame, const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) throw FatalError(Excerpt(dir.string(), 200), "cannot create", error.message());
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  for (int nth = 1; nth <= kMaxPerSecond; ++nth) {
    const auto path = dir / ShotFileName(local, nth);
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) continue;
    WriteScreenshot(frame, path);
    return path;
  }
  throw FatalError(Excerpt(dir.string(), 200), "cannot write",
                   "too many screenshots in one second");
}

}  // namespace platform
