// DOS file access for the game: names as the game gives them ("dane/tlo.pcx"),
// resolved in the run directory, case-insensitively when the exact name is missing
// (data sets made on DOS have upper-case names).
//
// A run may write somewhere else than it reads (an installed game reads its data
// from the install's share directory and keeps the settings in the player's home):
// files are then written to the write directory, and every name is looked for there
// first, so that what the run wrote overlays the data and the game's file names stay
// as they are.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

class Files {
 public:
  // write_dir: where files are written; the run directory when not given.
  explicit Files(std::filesystem::path run_dir,
                 std::optional<std::filesystem::path> write_dir = std::nullopt);

  const std::filesystem::path& run_dir() const { return run_dir_; }
  const std::filesystem::path& write_dir() const { return write_dir_; }

  // The path of an existing regular file of that name: the exact name first, then
  // each component matched case-insensitively; in the write directory, then in the
  // run directory. nullopt when none exists.
  std::optional<std::filesystem::path> Find(std::string_view name) const;

  // The whole file; nullopt when it is missing or cannot be read.
  std::optional<std::vector<uint8_t>> ReadAll(std::string_view name) const;

  // Up to max_bytes from byte offset on, with the file's total size.
  struct Part {
    std::vector<uint8_t> bytes;
    uint64_t file_size = 0;
  };
  std::optional<Part> ReadPart(std::string_view name, uint64_t offset, size_t max_bytes) const;

  // Replaces (or creates) the file without ever leaving a partial one: writes a
  // temporary file in the same directory, flushes it and renames it over the old
  // one, in the write directory. Returns an empty string on success, otherwise a
  // one-line reason; on failure the old file is intact.
  std::string WriteAtomic(std::string_view name, std::span<const uint8_t> bytes) const;

 private:
  std::filesystem::path run_dir_;
  std::filesystem::path write_dir_;
};

}  // namespace dos
