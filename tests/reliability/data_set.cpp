#include "data_set.h"

#include <stdexcept>
#include <vector>

#include "core/assets.h"
#include "run_program.h"

namespace reliability {
namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

std::string TinyPcx() {
  std::string h(128, '\0');
  h[0] = 0x0A;
  h[1] = 5;
  h[2] = 1;
  h[3] = 8;
  h[65] = 1;
  h[66] = 2;
  return h + Bytes({0xC2, 7}) + std::string(1, '\x0C') + std::string(768, '\0');
}

}  // namespace

void WriteTinyDataSet(const std::filesystem::path& dir) {
  for (const auto& entry : assets::Manifest()) {
    std::string bytes;
    switch (entry.kind) {
      case assets::Kind::Pcx:
        bytes = TinyPcx();
        break;
      case assets::Kind::MemoryImage:
        bytes = Bytes({0xFD, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 7});
        break;
      case assets::Kind::Wav:
        bytes = "RIFF" + std::string(40, '\0') + std::string(1, '\x80');
        break;
    }
    WriteFile(dir / entry.name, bytes);
  }
  WriteFile(dir / "dane.dan", kDefaultSettings);
}

std::string GeneratedFile(const std::string& name) {
  for (const auto& entry : assets::Manifest()) {
    if (entry.name != name) continue;
    const std::vector<uint8_t> bytes = entry.make();
    return std::string(bytes.begin(), bytes.end());
  }
  throw std::runtime_error(name + " is not in the manifest");
}

std::map<std::string, std::pair<int, int>> PicturePositions() {
  std::map<std::string, std::pair<int, int>> out;
  for (const auto& entry : assets::Manifest())
    if (entry.kind == assets::Kind::Pcx) out[entry.name] = {entry.x, entry.y};
  return out;
}

}  // namespace reliability
