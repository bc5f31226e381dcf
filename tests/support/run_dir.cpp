#include "run_dir.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

fs::path TestTempRoot() {
  const char* test_tmp = std::getenv("TEST_TMPDIR");
  if (test_tmp != nullptr && *test_tmp != '\0') return test_tmp;
  return fs::temp_directory_path();
}

RunDir::RunDir(std::string_view prefix, Reach reach) {
  const fs::path root = reach == Reach::Owner ? TestTempRoot() : fs::temp_directory_path();
  std::string pattern = (root / (std::string(prefix) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed: " + pattern);
  dir_ = pattern;
  if (reach == Reach::Everyone) {
    fs::permissions(dir_, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
  }
}

RunDir::~RunDir() {
  // A test may have taken the owner's rights away (a read-only run directory).
  std::error_code ignored;
  fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(dir_, ignored);
}

void RunDir::Write(std::string_view name, std::string_view bytes) const {
  WriteFile(dir_ / std::string(name), bytes);
}

std::string RunDir::Read(std::string_view name) const { return ReadFile(dir_ / std::string(name)); }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace support
