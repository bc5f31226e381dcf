#include "platform/dos/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "platform/stop.h"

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

fs::path Join(const fs::path& dir, const std::vector<std::string>& parts) {
  fs::path path = dir;
  for (const auto& part : parts) path /= part;
  return path;
}

// Of two failed reads, the one that says more: a file that is there but cannot be
// read beats one that is not there.
void KeepTheBetterReason(FileRead& best, FileRead&& other) {
  if (best.error == FileRead::Error::NotFound && other.error != FileRead::Error::NotFound)
    best = std::move(other);
}

// Files kept open at most; past it they are all closed and held again as read.
constexpr size_t kMaxHeldFiles = 128;

bool Final(const FileRead& r) { return r.ok() || r.error == FileRead::Error::TooLarge; }

}  // namespace

Files::Files(fs::path run_dir, std::optional<fs::path> write_dir)
    : run_dir_(std::move(run_dir)), write_dir_(write_dir ? std::move(*write_dir) : run_dir_) {}

Files::~Files() {
  for (const auto& [name, held] : held_) Release(held.file);
}

void Files::Release(const HeldFile& held) const {
  if (held.fd >= 0) ::close(held.fd);
}

const Files::Listing* Files::ListingOf(const fs::path& dir) const {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
  const int64_t changed_ns =
      static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  Listing& listing = listings_[dir.string()];
  if (listing.changed_ns == changed_ns && listing.inode == st.st_ino) return &listing;
  listing = {};
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return nullptr;
  while (const dirent* entry = ::readdir(d)) listing.names.emplace_back(entry->d_name);
  ::closedir(d);
  std::sort(listing.names.begin(), listing.names.end());
  listing.changed_ns = changed_ns;
  listing.inode = st.st_ino;
  return &listing;
}

std::vector<fs::path> Files::OtherCases(const fs::path& dir, const std::string& part) const {
  std::vector<fs::path> found;
  if (const Listing* listing = ListingOf(dir)) {
    for (const auto& name : listing->names) {
      if (name != part && SameIgnoringCase(name, part)) found.push_back(dir / name);
    }
  }
  return found;
}

// Reads parts[i..] under dir, the exact name having been tried already: each
// directory on the way in its exact case and then in the others, and at the end the
// file in the other cases (and in its exact case below a directory whose case
// differed).
FileRead Files::Resolve(const fs::path& dir, const std::vector<std::string>& parts, size_t i,
                        uint64_t offset, size_t max_bytes, bool exact_so_far,
                        ReadBuffer* into) const {
  FileRead best;
  best.error = FileRead::Error::NotFound;
  best.reason = "file not found";
  if (i + 1 == parts.size()) {
    std::vector<fs::path> candidates = OtherCases(dir, parts[i]);
    if (!exact_so_far) candidates.insert(candidates.begin(), dir / parts[i]);
    for (const auto& candidate : candidates) {
      FileRead r = ReadFile(candidate, offset, max_bytes, into);
      if (Final(r)) return r;
      KeepTheBetterReason(best, std::move(r));
    }
    return best;
  }
  std::vector<fs::path> dirs = OtherCases(dir, parts[i]);
  dirs.insert(dirs.begin(), dir / parts[i]);
  for (size_t k = 0; k < dirs.size(); ++k) {
    FileRead r = Resolve(dirs[k], parts, i + 1, offset, max_bytes, exact_so_far && k == 0, into);
    if (Final(r)) return r;
    KeepTheBetterReason(best, std::move(r));
  }
  return best;
}

FileRead Files::ReadIn(const fs::path& dir, const std::vector<std::string>& parts, uint64_t offset,
                       size_t max_bytes, ReadBuffer* into, const std::string_view* hold_as) const {
  const fs::path exact = Join(dir, parts);
  HeldFile held;
  FileRead r = ReadFile(exact, offset, max_bytes, into, hold_as != nullptr ? &held : nullptr);
  if (held.fd >= 0) {
    if (held_.size() >= kMaxHeldFiles) {
      for (const auto& [name, h] : held_) Release(h.file);
      held_.clear();
    }
    auto [at, fresh] = held_.try_emplace(std::string(*hold_as), Held{exact, held});
    if (!fresh) {
      Release(at->second.file);
      at->second = Held{exact, held};
    }
  }
  if (!Final(r)) {
    FileRead other = Resolve(dir, parts, 0, offset, max_bytes, true, into);
    if (Final(other))
      r = std::move(other);
    else
      KeepTheBetterReason(r, std::move(other));
  }
  return r;
}

FileRead Files::Read(std::string_view name, uint64_t offset, size_t max_bytes) const {
  return ReadWith(name, offset, max_bytes, nullptr);
}

FileRead Files::ReadKept(std::string_view name, uint64_t offset, size_t max_bytes) const {
  return ReadWith(name, offset, max_bytes, &kept_);
}

FileRead Files::ReadWith(std::string_view name, uint64_t offset, size_t max_bytes,
                         ReadBuffer* into) const {
  FileRead r;
  if (const auto it = held_.find(name); it != held_.end()) {
    if (!ReadHeld(it->second.file, it->second.path, offset, max_bytes, into, r)) {
      // Replaced, removed or changed: found again from its name.
      Release(it->second.file);
      held_.erase(it);
    } else if (r.error == FileRead::Error::TooLarge) {
      throw platform::FatalError(std::string(name), "cannot read", r.reason);
    } else {
      return r;
    }
  }
  // Always below the directories: a leading slash does not make the name absolute.
  const auto parts = Components(name);
  if (parts.empty()) {
    r.error = FileRead::Error::NotFound;
    r.reason = "file not found";
    return r;
  }
  // What the run wrote overlays the data: the write directory first.
  r = ReadIn(write_dir_, parts, offset, max_bytes, into, &name);
  if (write_dir_ != run_dir_ && !Final(r)) {
    FileRead data = ReadIn(run_dir_, parts, offset, max_bytes, into, nullptr);
    if (Final(data))
      r = std::move(data);
    else
      KeepTheBetterReason(r, std::move(data));
  }
  if (r.error == FileRead::Error::TooLarge)
    throw platform::FatalError(std::string(name), "cannot read", r.reason);
  return r;
}

std::optional<std::vector<uint8_t>> Files::ReadAll(std::string_view name) const {
  FileRead r = Read(name);
  if (!r.ok()) return std::nullopt;
  return std::move(r.bytes);
}

// The directory parts[i..] name under dir, the exact case first.
std::optional<fs::path> Files::ResolveDir(const fs::path& dir,
                                          const std::vector<std::string>& parts, size_t i) const {
  if (i == parts.size()) return dir;
  std::vector<fs::path> dirs = OtherCases(dir, parts[i]);
  dirs.insert(dirs.begin(), dir / parts[i]);
  for (const auto& candidate : dirs) {
    std::error_code ec;
    if (!fs::is_directory(candidate, ec)) continue;
    if (auto found = ResolveDir(candidate, parts, i + 1)) return found;
  }
  return std::nullopt;
}

std::string Files::WriteAtomic(std::string_view name, std::span<const uint8_t> bytes) const {
  auto parts = Components(name);
  if (parts.empty()) return "no file name";
  const std::string leaf = parts.back();
  parts.pop_back();
  const auto dir = ResolveDir(write_dir_, parts, 0);
  if (!dir) return "directory not found";
  // The file as it is there, in any case (or a link of that name), else a new one.
  fs::path target = *dir / leaf;
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(target, ec))) {
    const auto others = OtherCases(*dir, leaf);
    if (!others.empty()) target = others.front();
  }
  return ReplaceFile(target, bytes, /*sync=*/true);
}

}  // namespace dos
