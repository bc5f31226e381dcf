// DOS file access for the game: names as the game gives them ("dane/tlo.pcx"),
// resolved in the run directory, case-insensitively when the exact name is missing
// (data sets made on DOS have upper-case names).
//
// A run may write somewhere else than it reads (an installed game reads its data
// from the install's share directory and keeps the settings in the player's home):
// files are then written to the write directory, and every name is looked for there
// first, so that what the run wrote overlays the data and the game's file names stay
// as they are.
//
// A file found by its exact name in the first directory looked in is kept open and
// read again while that name still names it (the game loads some of its files
// hundreds of times a run): a stat and a read instead of an open, fstat, read and
// close, with its bytes as they are on disk now.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/file_io.h"

namespace dos {

class Files {
 public:
  // write_dir: where files are written; the run directory when not given.
  explicit Files(std::filesystem::path run_dir,
                 std::optional<std::filesystem::path> write_dir = std::nullopt);
  ~Files();
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  const std::filesystem::path& run_dir() const { return run_dir_; }
  const std::filesystem::path& write_dir() const { return write_dir_; }

  // Up to max_bytes of the file from byte offset on, with the file's size; or why it
  // cannot be read ("file not found", "permission denied", "is a directory", "not a
  // regular file"). The exact name is tried first, then each component matched
  // ignoring case; in the write directory, then in the run directory. A file larger
  // than kMaxFileBytes is a FatalError naming it.
  FileRead Read(std::string_view name, uint64_t offset = 0, size_t max_bytes = SIZE_MAX) const;
  // The same, with the bytes in a buffer this Files keeps (FileRead::kept), valid
  // until the next ReadKept: nothing is allocated or cleared for them once the
  // buffer is as large as the file.
  FileRead ReadKept(std::string_view name, uint64_t offset = 0, size_t max_bytes = SIZE_MAX) const;

  // The whole file; nullopt when it cannot be read (see Read).
  std::optional<std::vector<uint8_t>> ReadAll(std::string_view name) const;

  // Replaces (or creates) the file in the write directory without ever leaving a
  // partial one, through a symbolic link to its target (see ReplaceFile), flushed to
  // disk. Returns an empty string on success, otherwise a one-line reason; on failure
  // the old file is intact.
  std::string WriteAtomic(std::string_view name, std::span<const uint8_t> bytes) const;

 private:
  // The names in a directory, listed once and listed again only when the directory
  // changed, so that a name in another case costs no listing per open.
  struct Listing {
    int64_t changed_ns = -1;
    uint64_t inode = 0;
    std::vector<std::string> names;
  };
  const Listing* ListingOf(const std::filesystem::path& dir) const;
  // The entries of dir named `part` ignoring case, other than `part` itself, in
  // name order.
  std::vector<std::filesystem::path> OtherCases(const std::filesystem::path& dir,
                                                const std::string& part) const;
  // Read and ReadKept: the bytes into `into` when given.
  FileRead ReadWith(std::string_view name, uint64_t offset, size_t max_bytes,
                    ReadBuffer* into) const;
  // The file of that name below dir, with the better reason when it cannot be read;
  // the exact name is tried first, and kept open in held_ under `hold_as` if given.
  FileRead ReadIn(const std::filesystem::path& dir, const std::vector<std::string>& parts,
                  uint64_t offset, size_t max_bytes, ReadBuffer* into,
                  const std::string_view* hold_as) const;
  FileRead Resolve(const std::filesystem::path& dir, const std::vector<std::string>& parts,
                   size_t i, uint64_t offset, size_t max_bytes, bool exact_so_far,
                   ReadBuffer* into) const;
  void Release(const HeldFile& held) const;
  std::optional<std::filesystem::path> ResolveDir(const std::filesystem::path& dir,
                                                  const std::vector<std::string>& parts,
                                                  size_t i) const;

  std::filesystem::path run_dir_;
  std::filesystem::path write_dir_;
  mutable std::map<std::string, Listing> listings_;
  // Files kept open, by the name the game gave, with the path they were found at.
  struct Held {
    std::filesystem::path path;
    HeldFile file;
  };
  mutable std::map<std::string, Held, std::less<>> held_;
  mutable ReadBuffer kept_;
};

}  // namespace dos
