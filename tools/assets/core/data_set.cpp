#include "core/data_set.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

namespace assets {

std::vector<std::vector<uint8_t>> MakeAll(const std::vector<Entry>& manifest) {
  std::vector<std::vector<uint8_t>> files(manifest.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < manifest.size(); i = next++) files[i] = manifest[i].make();
  };
  const unsigned count = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < count; ++t) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  return files;
}

namespace {

bool WriteFile(const std::filesystem::path& path, const void* data, size_t size,
               std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) {
    *error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace

bool WriteDataSet(const std::string& dir, const std::vector<Entry>& manifest, std::string* error) {
  namespace fs = std::filesystem;
  const std::vector<std::vector<uint8_t>> files = MakeAll(manifest);
  std::error_code ec;
  for (size_t i = 0; i < manifest.size(); ++i) {
    const fs::path path = fs::path(dir) / manifest[i].name;
    fs::create_directories(path.parent_path(), ec);
    if (!WriteFile(path, files[i].data(), files[i].size(), error)) return false;
  }
  const fs::path settings = fs::path(dir) / "dane.dan";
  if (!fs::exists(settings)) {
    fs::create_directories(settings.parent_path(), ec);
    if (!WriteFile(settings, kDefaultSettings, sizeof kDefaultSettings - 1, error)) return false;
  }
  return true;
}

}  // namespace assets
