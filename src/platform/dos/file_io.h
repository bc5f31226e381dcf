// Reading and replacing one file by its path, with the few system calls it takes
// and a reason a person can read when it fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace dos {

// The largest file read: far above the largest data file (a picture of a few
// hundred KB) or input script, far below what could exhaust memory. A larger file
// is refused before anything is allocated for it.
inline constexpr uint64_t kMaxFileBytes = 16u << 20;
inline constexpr const char* kMaxFileText = "16 MB";

struct FileRead {
  enum class Error { None, NotFound, PermissionDenied, IsDirectory, NotRegular, TooLarge, Other };
  Error error = Error::None;
  std::string reason;  // "" when read; "file not found", "permission denied", ...
  std::vector<uint8_t> bytes;
  uint64_t file_size = 0;  // the whole file's size
  bool ok() const { return error == Error::None; }
};

// Up to max_bytes from byte `offset` of a regular file of at most kMaxFileBytes:
// open, fstat, one read, close. A FIFO or a device is never read (nor waited for).
FileRead ReadFile(const std::filesystem::path& path, uint64_t offset = 0,
                  size_t max_bytes = SIZE_MAX);

// The path a write to `path` should go to: through symbolic links to the file they
// name (which need not exist yet).
std::filesystem::path FollowLinks(const std::filesystem::path& path);

// Writes the bytes to the file at `path` without ever leaving a partial one and
// without replacing anything but a regular file: a temporary file beside the link's
// target, written, flushed to disk when `sync`, renamed over it. A path that is
// something else (a device, a FIFO) is written in place, never removed. A regular
// file that already holds exactly these bytes, in a directory that may be written,
// is left as it is (and flushed when `sync`). Returns "" on success, else a one-line
// reason; on failure the old file is intact.
std::string ReplaceFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                        bool sync);

}  // namespace dos
