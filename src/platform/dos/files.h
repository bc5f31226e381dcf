// DOS file access for the game: names as the game gives them ("dane/tlo.pcx"),
// resolved in the run directory, case-insensitively when the exact name is missing
// (data sets made on DOS have upper-case names).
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
  explicit Files(std::filesystem::path run_dir);

  const std::filesystem::path& run_dir() const { return run_dir_; }

  // The path of an existing regular file of that name: the exact name first, then
  // each component matched case-insensitively. nullopt when none exists.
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
  // one. Returns an empty string on success, otherwise a one-line reason; on failure
  // the old file is intact.
  std::string WriteAtomic(std::string_view name, std::span<const uint8_t> bytes) const;

 private:
  std::filesystem::path run_dir_;
};

}  // namespace dos
