#include "platform/dos/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace dos {
namespace fs = std::filesystem;
namespace {

// The components of a game file name; DOS accepts both slashes.
std::vector<std::string> Components(std::string_view name) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : name) {
    if (c == '/' || c == '\\') {
      if (!part.empty()) parts.push_back(std::move(part));
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The entries of dir named `part`: the exact name first, then those that match
// ignoring case, in name order, so that the choice never depends on directory order.
std::vector<fs::path> Candidates(const fs::path& dir, const std::string& part) {
  std::vector<fs::path> found;
  std::error_code ec;
  const fs::path exact = dir / part;
  if (fs::exists(exact, ec)) found.push_back(exact);
  std::vector<fs::path> others;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (entry != part && SameIgnoringCase(entry, part)) others.push_back(it->path());
  }
  std::sort(others.begin(), others.end());
  found.insert(found.end(), others.begin(), others.end());
  return found;
}

// The first path that resolves parts[i..] under dir: directories on the way, and a
// regular file (or, with want_dir, a directory) at the end.
std::optional<fs::path> Resolve(const fs::path& dir, const std::vector<std::string>& parts,
                                size_t i, bool want_dir) {
  if (i == parts.size()) return dir;
  std::error_code ec;
  for (const auto& candidate : Candidates(dir, parts[i])) {
    const bool last = i + 1 == parts.size();
    if (last && !want_dir) {
      if (fs::is_regular_file(candidate, ec)) return candidate;
    } else if (fs::is_directory(candidate, ec)) {
      if (auto found = Resolve(candidate, parts, i + 1, want_dir)) return found;
    }
  }
  return std::nullopt;
}

// The directory that holds (or would hold) the file, resolved like Find.
std::optional<fs::path> ParentDir(const fs::path& run_dir, std::vector<std::string> parts) {
  parts.pop_back();
  return Resolve(run_dir, parts, 0, true);
}

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// The file of that name below dir. Always below it: a leading slash does not make
// the name absolute.
std::optional<fs::path> FindIn(const fs::path& dir, const std::vector<std::string>& parts) {
  if (parts.empty()) return std::nullopt;
  fs::path exact = dir;
  for (const auto& part : parts) exact /= part;
  std::error_code ec;
  if (fs::is_regular_file(exact, ec)) return exact;
  return Resolve(dir, parts, 0, false);
}

}  // namespace

Files::Files(fs::path run_dir, std::optional<fs::path> write_dir)
    : run_dir_(std::move(run_dir)), write_dir_(write_dir ? std::move(*write_dir) : run_dir_) {}

std::optional<fs::path> Files::Find(std::string_view name) const {
  const auto parts = Components(name);
  if (write_dir_ != run_dir_) {
    if (auto written = FindIn(write_dir_, parts)) return written;
  }
  return FindIn(run_dir_, parts);
}

std::optional<std::vector<uint8_t>> Files::ReadAll(std::string_view name) const {
  auto part = ReadPart(name, 0, SIZE_MAX);
  if (!part) return std::nullopt;
  return std::move(part->bytes);
}

std::optional<Files::Part> Files::ReadPart(std::string_view name, uint64_t offset,
                                           size_t max_bytes) const {
  const auto path = Find(name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const auto end = in.tellg();
  if (end < 0) return std::nullopt;
  Part part;
  part.file_size = static_cast<uint64_t>(end);
  if (offset < part.file_size) {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(max_bytes, part.file_size - offset));
    part.bytes.resize(n);
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(part.bytes.data()), static_cast<std::streamsize>(n));
    if (static_cast<size_t>(in.gcount()) != n) return std::nullopt;
  }
  return part;
}

std::string Files::WriteAtomic(std::string_view name, std::span<const uint8_t> bytes) const {
  const auto parts = Components(name);
  if (parts.empty()) return "no file name";
  fs::path target;
  if (auto existing = FindIn(write_dir_, parts)) {
    target = *existing;
  } else if (auto dir = ParentDir(write_dir_, parts)) {
    target = *dir / parts.back();
  } else {
    return "directory not found";
  }
  std::string leaf(1, '.');
  leaf.append(target.filename().string()).append(".XXXXXX");
  std::string temp = (target.parent_path() / leaf).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Errno("cannot create a temporary file");
  std::string failure;
  size_t done = 0;
  while (failure.empty() && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      failure = Errno("cannot write");
    else
      done += static_cast<size_t>(n);
  }
  // The new file keeps the old one's permissions (mkstemp makes it private).
  struct stat old {};
  const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  if (failure.empty() && ::fchmod(fd, mode) != 0) failure = Errno("cannot set permissions");
  if (failure.empty() && ::fsync(fd) != 0) failure = Errno("cannot flush");
  if (::close(fd) != 0 && failure.empty()) failure = Errno("cannot close");
  if (failure.empty() && std::rename(temp.c_str(), target.c_str()) != 0)
    failure = Errno("cannot rename");
  if (!failure.empty()) ::unlink(temp.c_str());
  return failure;
}

}  // namespace dos
