#include "sprite_set.h"

#include <stdexcept>

#include "core/data_set.h"
#include "core/readers.h"

namespace sprites_test {

const std::vector<Made>& SpriteSet() {
  static const std::vector<Made> set = [] {
    std::vector<assets::Entry> entries;
    assets::AddSpriteEntries(entries);
    const std::vector<std::vector<uint8_t>> bytes = assets::MakeAll(entries);
    std::vector<Made> out;
    for (size_t i = 0; i < entries.size(); ++i) out.push_back({entries[i], bytes[i]});
    return out;
  }();
  return set;
}

const Made& Find(const std::string& name) {
  for (const Made& m : SpriteSet()) {
    if (m.entry.name == name) return m;
  }
  throw std::runtime_error("no entry " + name);
}

assets::Image FrameOf(const Made& made, size_t i) {
  std::string why;
  auto data = assets::MemoryImageData(made.bytes, &why);
  if (!data) throw std::runtime_error(made.entry.name + ": " + why);
  auto image = assets::ImageBlockAt(*data, made.entry.frames.at(i).offset);
  if (!image) throw std::runtime_error(made.entry.name + ": no frame " + std::to_string(i));
  return *image;
}

}  // namespace sprites_test
