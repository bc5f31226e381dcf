#include "platform/dos/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>

namespace dos {
namespace fs = std::filesystem;
namespace {

std::string SystemReason(int error) {
  std::string text = std::strerror(error);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] + 32);
  return text;
}

FileRead Failed(FileRead::Error error, std::string reason) {
  FileRead r;
  r.error = error;
  r.reason = std::move(reason);
  return r;
}

FileRead FailedOpen(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return Failed(FileRead::Error::NotFound, "file not found");
    case EACCES:
    case EPERM:
      return Failed(FileRead::Error::PermissionDenied, "permission denied");
    case EISDIR:
      return Failed(FileRead::Error::IsDirectory, "is a directory");
    default:
      return Failed(FileRead::Error::Other, SystemReason(error));
  }
}

// Closes the descriptor however the read ends.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

bool WriteAll(int fd, std::span<const uint8_t> bytes, std::string& failure) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failure = "cannot write: " + SystemReason(n < 0 ? errno : ENOSPC);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Something that is not a regular file (a device, a FIFO, a directory): written in
// place, as a program writing to /dev/null or a pipe expects.
std::string WriteInPlace(const fs::path& path, std::span<const uint8_t> bytes) {
  // Non-blocking only for the open: a FIFO with no reader is an error, not a hang.
  Fd file{::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return "cannot open: " + SystemReason(errno);
  ::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);
  std::string failure;
  WriteAll(file.fd, bytes, failure);
  return failure;
}

// True when the regular file at `path` (of `size` bytes) holds exactly `bytes` and
// the directory it is in may be written (as replacing it needs): then it already
// is what a replacement would leave. Flushed to disk when `sync`, as the
// replacement would have been.
bool HoldsAlready(const fs::path& path, uint64_t size, std::span<const uint8_t> bytes, bool sync) {
  if (size != bytes.size()) return false;
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (::faccessat(AT_FDCWD, dir.c_str(), W_OK, AT_EACCESS) != 0) return false;
  Fd file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return false;
  std::vector<uint8_t> held(bytes.size() + 1);
  size_t got = 0;
  while (got < held.size()) {
    const ssize_t n =
        ::pread(file.fd, held.data() + got, held.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  if (got != bytes.size() || !std::equal(bytes.begin(), bytes.end(), held.begin())) return false;
  return !sync || ::fsync(file.fd) == 0;
}

int64_t ChangedNs(const struct stat& st) {
  return static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
}

// The read itself, from a file open as `fd` that `st` describes.
FileRead ReadOpen(int fd, const struct stat& st, uint64_t offset, size_t max_bytes,
                  ReadBuffer* into) {
  if (S_ISDIR(st.st_mode)) return Failed(FileRead::Error::IsDirectory, "is a directory");
  if (!S_ISREG(st.st_mode)) return Failed(FileRead::Error::NotRegular, "not a regular file");
  const auto size = static_cast<uint64_t>(st.st_size);
  if (size > kMaxFileBytes) {
    return Failed(FileRead::Error::TooLarge, "larger than " + std::string(kMaxFileText) + " (" +
                                                 std::to_string(size) + " bytes)");
  }
  FileRead r;
  r.file_size = size;
  if (offset >= size) return r;
  const size_t want = static_cast<size_t>(std::min<uint64_t>(max_bytes, size - offset));
  uint8_t* room = nullptr;
  try {
    if (into != nullptr) {
      room = into->Room(want);
    } else {
      r.bytes.resize(want);
      room = r.bytes.data();
    }
  } catch (const std::bad_alloc&) {
    return Failed(FileRead::Error::Other, "out of memory");
  }
  size_t got = 0;
  while (got < want) {
    const ssize_t n = ::pread(fd, room + got, want - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failed(FileRead::Error::Other, SystemReason(errno));
    if (n == 0) break;  // the file shrank since fstat
    got += static_cast<size_t>(n);
  }
  if (got < want) {
    if (into == nullptr) r.bytes.resize(got);
    r.file_size = offset + got;
  }
  if (into != nullptr) r.kept = std::span<const uint8_t>(room, got);
  return r;
}

}  // namespace

uint8_t* ReadBuffer::Room(size_t n) {
  if (n > capacity_) {
    // Room for the largest data file at once: a buffer grown step by step would take
    // its pages from the system again at every step. Pages never read into cost
    // nothing.
    constexpr size_t kFirstRoom = 256u << 10;
    capacity_ = std::max({n, kFirstRoom, 2 * capacity_});
    data_.reset(new uint8_t[capacity_]);  // left uninitialised: every read fills it
  }
  return data_.get();
}

FileRead ReadFile(const fs::path& path, uint64_t offset, size_t max_bytes, ReadBuffer* into,
                  HeldFile* hold) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
  Fd file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return FailedOpen(errno);
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return Failed(FileRead::Error::Other, SystemReason(errno));
  FileRead r = ReadOpen(file.fd, st, offset, max_bytes, into);
  if (hold != nullptr && r.ok()) {
    *hold = HeldFile{file.fd, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                     ChangedNs(st)};
    file.fd = -1;
  }
  return r;
}

bool ReadHeld(const HeldFile& held, const fs::path& path, uint64_t offset, size_t max_bytes,
              ReadBuffer* into, FileRead& out) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<uint64_t>(st.st_dev) != held.device ||
      static_cast<uint64_t>(st.st_ino) != held.inode || ChangedNs(st) != held.changed_ns)
    return false;
  out = ReadOpen(held.fd, st, offset, max_bytes, into);
  return true;
}

fs::path FollowLinks(const fs::path& path) {
  fs::path at = path;
  // As the kernel does, a chain of more than 40 links is a loop: the last one is it.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(at, ec))) return at;
    const fs::path target = fs::read_symlink(at, ec);
    if (ec) return at;
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  return at;
}

std::string ReplaceFile(const fs::path& path, std::span<const uint8_t> bytes, bool sync) {
  const fs::path target = FollowLinks(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return WriteInPlace(target, bytes);
  // The same bytes again (the settings saved unchanged): nothing to replace.
  if (exists && HoldsAlready(target, static_cast<uint64_t>(old.st_size), bytes, sync)) return "";

  std::string leaf(1, '.');
  leaf.append(target.filename().string()).append(".XXXXXX");
  std::string temp = (target.parent_path() / leaf).string();
  Fd file{::mkstemp(temp.data())};
  if (file.fd < 0) return "cannot create a temporary file: " + SystemReason(errno);
  std::string failure;
  WriteAll(file.fd, bytes, failure);
  // The new file keeps the old one's permissions (mkstemp makes it private).
  const mode_t mode = exists ? (old.st_mode & 07777) : 0644;
  if (failure.empty() && ::fchmod(file.fd, mode) != 0)
    failure = "cannot set permissions: " + SystemReason(errno);
  if (failure.empty() && sync && ::fsync(file.fd) != 0)
    failure = "cannot flush: " + SystemReason(errno);
  const int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0 && failure.empty()) failure = "cannot close: " + SystemReason(errno);
  if (failure.empty() && std::rename(temp.c_str(), target.c_str()) != 0)
    failure = "cannot rename: " + SystemReason(errno);
  if (!failure.empty()) ::unlink(temp.c_str());
  return failure;
}

}  // namespace dos
