#include <algorithm>
#include <cstddef>

#include "core/assets.h"

namespace assets {

namespace {

void PutWord(std::vector<uint8_t>& out, size_t at, int value) {
  out[at] = static_cast<uint8_t>(value & 0xFF);
  out[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

void AppendWord(std::vector<uint8_t>& out, int value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// One scan line in PCX run-length form: runs of up to 63 equal bytes become a count
// byte (C0h + count) and the value; a single byte below C0h stands for itself.
void EncodeLine(const uint8_t* line, int length, std::vector<uint8_t>& out) {
  int i = 0;
  while (i < length) {
    uint8_t value = line[i];
    int run = 1;
    while (i + run < length && run < 63 && line[i + run] == value) ++run;
    if (run > 1 || value >= 0xC0) out.push_back(static_cast<uint8_t>(0xC0 | run));
    out.push_back(value);
    i += run;
  }
}

}  // namespace

std::vector<uint8_t> EncodePcx(const Image& image) {
  const int bytes_per_line = (image.width + 1) & ~1;
  std::vector<uint8_t> out(128, 0);
  out[0] = 0x0A;  // manufacturer
  out[1] = 5;     // version: 256-colour palette at the end
  out[2] = 1;     // run-length encoding
  out[3] = 8;     // bits per pixel
  PutWord(out, 4, 0);
  PutWord(out, 6, 0);
  PutWord(out, 8, image.width - 1);
  PutWord(out, 10, image.height - 1);
  PutWord(out, 12, 72);  // dots per inch, informative only
  PutWord(out, 14, 72);
  out[65] = 1;  // planes
  PutWord(out, 66, bytes_per_line);
  PutWord(out, 68, 1);  // palette info: colour
  std::vector<uint8_t> line(static_cast<size_t>(bytes_per_line), 0);
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width, image.width,
                line.begin());
    EncodeLine(line.data(), bytes_per_line, out);
  }
  out.push_back(0x0C);
  for (uint32_t rgb : PaletteRgb()) {
    out.push_back(static_cast<uint8_t>(rgb >> 16));
    out.push_back(static_cast<uint8_t>(rgb >> 8));
    out.push_back(static_cast<uint8_t>(rgb));
  }
  return out;
}

std::vector<uint8_t> EncodeImageBlock(const Image& image) {
  std::vector<uint8_t> out;
  out.reserve(4 + image.pixels.size());
  AppendWord(out, image.width - 1);
  AppendWord(out, image.height - 1);
  out.insert(out.end(), image.pixels.begin(), image.pixels.end());
  return out;
}

std::vector<uint8_t> EncodeMemoryImage(const std::vector<FrameAt>& frames) {
  std::vector<uint8_t> data;
  for (const FrameAt& frame : frames) {
    std::vector<uint8_t> block = EncodeImageBlock(frame.image);
    if (data.size() < frame.offset + block.size()) data.resize(frame.offset + block.size(), 0);
    std::copy(block.begin(), block.end(), data.begin() + frame.offset);
  }
  std::vector<uint8_t> out = {0xFD, 0, 0, 0, 0};  // marker, segment 0, offset 0
  AppendWord(out, static_cast<int>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

}  // namespace assets
