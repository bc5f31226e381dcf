#include <zlib.h>

#include <cmath>

#include "films/preview.h"

namespace assets {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

void Chunk(std::vector<uint8_t>& out, const char type[5], const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  Put32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

std::vector<uint8_t> Deflated(const Image& image) {
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(image.width + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // no filter
    raw.insert(raw.end(), image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width,
               image.pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * image.width);
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(size);
  compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9);
  packed.resize(size);
  return packed;
}

}  // namespace

std::vector<uint8_t> EncodeApng(const std::vector<TimedFrame>& frames) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (frames.empty()) return out;
  const Image& first = frames.front().image;
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(first.width));
  Put32(header, static_cast<uint32_t>(first.height));
  header.insert(header.end(), {8, 3, 0, 0, 0});  // 8 bits, palette, deflate, no interlace
  Chunk(out, "IHDR", header);
  std::vector<uint8_t> palette;
  for (uint32_t rgb : PaletteRgb()) {
    palette.insert(palette.end(), {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                   static_cast<uint8_t>(rgb)});
  }
  Chunk(out, "PLTE", palette);
  std::vector<uint8_t> control;
  Put32(control, static_cast<uint32_t>(frames.size()));
  Put32(control, 0);  // loop for ever
  Chunk(out, "acTL", control);
  uint32_t sequence = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    std::vector<uint8_t> fc;
    Put32(fc, sequence++);
    Put32(fc, static_cast<uint32_t>(first.width));
    Put32(fc, static_cast<uint32_t>(first.height));
    Put32(fc, 0);
    Put32(fc, 0);
    Put16(fc, static_cast<uint16_t>(std::lround(frames[i].seconds * 1000)));
    Put16(fc, 1000);
    fc.push_back(0);  // dispose: none
    fc.push_back(0);  // blend: source
    Chunk(out, "fcTL", fc);
    const std::vector<uint8_t> data = Deflated(frames[i].image);
    if (i == 0) {
      Chunk(out, "IDAT", data);
    } else {
      std::vector<uint8_t> fd;
      Put32(fd, sequence++);
      fd.insert(fd.end(), data.begin(), data.end());
      Chunk(out, "fdAT", fd);
    }
  }
  Chunk(out, "IEND", {});
  return out;
}

}  // namespace assets
