// Helpers shared by the fuzz targets: a scratch run directory of this process.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz {

// One directory per process (with "dane/" in it), made on first use and removed
// when the process ends. libFuzzer calls a target millions of times; making a fresh
// directory for each input would be most of the work.
class Scratch {
 public:
  Scratch()
      : dir_(std::filesystem::temp_directory_path() /
             ("piekarnia-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_ / "dane");
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

inline const std::filesystem::path& ScratchDir() {
  static const Scratch scratch;
  return scratch.path();
}

inline void WriteFile(std::string_view name, const uint8_t* data, size_t size) {
  std::ofstream out(ScratchDir() / std::string(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
