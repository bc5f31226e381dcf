#include "tiny_data.h"

#include <algorithm>

#include "core/assets.h"
#include "run_dir.h"

namespace support {

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

std::string MemoryImage(int colour) { return Bytes({0xFD, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, colour}); }

std::string Pcx(int colour, int width) {
  std::string h(128, '\0');
  h[0] = 0x0A;
  h[1] = 5;
  h[2] = 1;
  h[3] = 8;
  h[8] = static_cast<char>(width - 1);  // x max
  h[65] = 1;
  h[66] = static_cast<char>(width);  // bytes per line
  std::string data;
  for (int left = width; left > 0; left -= 63) data += Bytes({0xC0 + std::min(left, 63), colour});
  return h + data + std::string(1, '\x0C') + std::string(768, '\0');
}

std::string Wav(int samples) {
  return "RIFF" + std::string(40, '\0') + std::string(static_cast<size_t>(samples), '\x80');
}

std::vector<std::string> HeroFiles() {
  std::vector<std::string> names{"dane/kuchasz.ani"};
  for (int i = 1; i <= 9; ++i) names.push_back("dane/kuchasz" + std::to_string(i) + ".ani");
  for (int i = 10; i <= 56; ++i) {
    if ((i >= 26 && i <= 33) || i == 51) continue;
    names.push_back("dane/kuchas" + std::to_string(i) + ".ani");
  }
  return names;
}

void WriteTinyDataSet(const std::filesystem::path& dir, std::string_view settings) {
  for (const auto& entry : assets::Manifest()) {
    std::string bytes;
    switch (entry.kind) {
      case assets::Kind::Pcx:
        bytes = Pcx(7, 2);
        break;
      case assets::Kind::MemoryImage:
        bytes = MemoryImage(7);
        break;
      case assets::Kind::Wav:
        bytes = Wav(1);
        break;
    }
    WriteFile(dir / entry.name, bytes);
  }
  WriteFile(dir / "dane.dan", settings);
}

}  // namespace support
