#include "core/readers.h"

namespace assets {

namespace {

int Word(const std::vector<uint8_t>& bytes, size_t at) { return bytes[at] | (bytes[at + 1] << 8); }

}  // namespace

std::optional<Image> DecodePcx(const std::vector<uint8_t>& bytes, std::string* error) {
  if (bytes.size() < 128) {
    *error = "shorter than a PCX header";
    return std::nullopt;
  }
  if (bytes[0] != 0x0A || bytes[1] != 5 || bytes[2] != 1) {
    *error = "not a version-5 run-length PCX";
    return std::nullopt;
  }
  if (bytes[3] != 8 || bytes[65] != 1) {
    *error = "not 8 bits per pixel in one plane";
    return std::nullopt;
  }
  const int xmin = Word(bytes, 4), ymin = Word(bytes, 6);
  const int xmax = Word(bytes, 8), ymax = Word(bytes, 10);
  const int bytes_per_line = Word(bytes, 66);
  if (xmax < xmin || ymax < ymin || bytes_per_line < xmax - xmin + 1) {
    *error = "bad picture bounds";
    return std::nullopt;
  }
  Image image;
  image.width = xmax - xmin + 1;
  image.height = ymax - ymin + 1;
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, 0);
  size_t at = 128;
  for (int y = 0; y < image.height; ++y) {
    int x = 0;
    while (x < bytes_per_line) {
      if (at >= bytes.size()) {
        *error = "picture data ends early";
        return std::nullopt;
      }
      int count = 1;
      uint8_t value = bytes[at++];
      if (value >= 0xC0) {
        count = value & 0x3F;
        if (at >= bytes.size()) {
          *error = "picture data ends early";
          return std::nullopt;
        }
        value = bytes[at++];
      }
      for (; count > 0 && x < bytes_per_line; --count, ++x) {
        if (x < image.width) image.at(x, y) = value;
      }
    }
  }
  return image;
}

std::optional<std::vector<uint8_t>> MemoryImageData(const std::vector<uint8_t>& bytes,
                                                    std::string* error) {
  if (bytes.size() < 7 || bytes[0] != 0xFD) {
    *error = "no memory-image header (FDh)";
    return std::nullopt;
  }
  const size_t length = static_cast<size_t>(Word(bytes, 5));
  if (bytes.size() - 7 < length) {
    *error = "data shorter than the header's length";
    return std::nullopt;
  }
  return std::vector<uint8_t>(bytes.begin() + 7,
                              bytes.begin() + 7 + static_cast<std::ptrdiff_t>(length));
}

std::optional<Image> ImageBlockAt(const std::vector<uint8_t>& data, uint32_t offset) {
  if (static_cast<size_t>(offset) + 4 > data.size()) return std::nullopt;
  Image image;
  image.width = Word(data, offset) + 1;
  image.height = Word(data, offset + 2) + 1;
  const size_t size = static_cast<size_t>(image.width) * image.height;
  if (offset + 4 + size > data.size()) return std::nullopt;
  image.pixels.assign(data.begin() + offset + 4,
                      data.begin() + static_cast<std::ptrdiff_t>(offset + 4 + size));
  return image;
}

}  // namespace assets
