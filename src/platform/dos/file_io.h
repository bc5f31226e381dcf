// Reading and replacing one file by its path, with the few system calls it takes
// and a reason a person can read when it fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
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
  std::string reason;             // "" when read; "file not found", "permission denied", ...
  std::vector<uint8_t> bytes;     // the bytes read, unless they went into a ReadBuffer
  std::span<const uint8_t> kept;  // the bytes read into a ReadBuffer
  uint64_t file_size = 0;         // the whole file's size
  bool ok() const { return error == Error::None; }
};

// Room for reads that is kept from one read to the next: grown to the largest read,
// never cleared, so a read into it allocates and clears nothing once it is large
// enough. What a read put there is valid until the next read into it.
class ReadBuffer {
 public:
  uint8_t* Room(size_t n);

 private:
  std::unique_ptr<uint8_t[]> data_;
  size_t capacity_ = 0;
};

// A regular file left open after a read, to be read again while its path still
// names that very file (see ReadHeld).
struct HeldFile {
  int fd = -1;
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t changed_ns = -1;  // the inode's change time: a write, chmod or link
};

// Up to max_bytes from byte `offset` of a regular file of at most kMaxFileBytes:
// open, fstat, one read, close. A FIFO or a device is never read (nor waited for).
// With `into`, the bytes go there (FileRead::kept) instead of FileRead::bytes. With
// `hold`, a regular file read is left open in it (the caller closes it) and not
// closed.
FileRead ReadFile(const std::filesystem::path& path, uint64_t offset = 0,
                  size_t max_bytes = SIZE_MAX, ReadBuffer* into = nullptr,
                  HeldFile* hold = nullptr);

// Reads a held file again, as ReadFile would read `path`, when the path still names
// it unchanged: the same inode (which cannot be another file's while it is held
// open) with the same change time. Its bytes are read as they are now, so a write
// in place is seen. False (nothing read) when the path names something else or
// nothing, or the file changed: the caller closes it and reads the path afresh.
bool ReadHeld(const HeldFile& held, const std::filesystem::path& path, uint64_t offset,
              size_t max_bytes, ReadBuffer* into, FileRead& out);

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
