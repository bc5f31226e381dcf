#include "data_set.h"

#include <stdexcept>
#include <vector>

#include "core/assets.h"
#include "run_program.h"

namespace reliability {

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
