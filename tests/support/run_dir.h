// A fresh directory for one test or one run of the program, removed with the object.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

class RunDir {
 public:
  // Made under the system's temporary directory as PREFIX-XXXXXX, private to the
  // user (mkdtemp), so that tests running at once never share one.
  explicit RunDir(std::string_view prefix = "piekarnia-test");
  ~RunDir();
  RunDir(const RunDir&) = delete;
  RunDir& operator=(const RunDir&) = delete;

  const std::filesystem::path& path() const { return dir_; }
  // A file's bytes, its folders made as needed; relative to the directory.
  void Write(std::string_view name, std::string_view bytes) const;
  // A file's bytes; empty when it cannot be read.
  std::string Read(std::string_view name) const;

 private:
  std::filesystem::path dir_;
};

// A whole file's bytes (empty when it cannot be read), and a file written whole.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace support
