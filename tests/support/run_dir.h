// A fresh directory for one test or one run of the program, removed with the object.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

// Where the tests' temporary files go: TEST_TMPDIR, which the build sets to its own
// test-tmp folder for every test (as gtest's TempDir() reads it), else the system's
// temporary directory.
std::filesystem::path TestTempRoot();

class RunDir {
 public:
  // Owner: private to the user. Everyone: under the system's temporary directory
  // and enterable by every user, for a test that runs something as another user
  // (the build tree may sit in a private folder that user cannot enter).
  enum class Reach { Owner, Everyone };

  // Made as PREFIX-XXXXXX (mkdtemp), so that tests running at once never share one:
  // under TestTempRoot(), or the system's temporary directory for Reach::Everyone.
  explicit RunDir(std::string_view prefix = "piekarnia-test", Reach reach = Reach::Owner);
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
