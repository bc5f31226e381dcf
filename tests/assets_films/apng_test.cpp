#include <gtest/gtest.h>
#include <zlib.h>

#include "films/preview.h"

namespace assets {
namespace {

uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
         b[at + 3];
}

struct Chunk {
  std::string type;
  std::vector<uint8_t> data;
};

std::vector<Chunk> Chunks(const std::vector<uint8_t>& png) {
  std::vector<Chunk> chunks;
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = Be32(png, at);
    Chunk chunk{std::string(png.begin() + at + 4, png.begin() + at + 8),
                std::vector<uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + length)};
    const uint32_t crc = crc32(0, png.data() + at + 4, length + 4);
    EXPECT_EQ(crc, Be32(png, at + 8 + length)) << chunk.type;
    chunks.push_back(chunk);
    at += 12 + length;
  }
  return chunks;
}

std::vector<uint8_t> Inflate(const std::vector<uint8_t>& data, size_t size) {
  std::vector<uint8_t> out(size);
  uLongf got = size;
  EXPECT_EQ(uncompress(out.data(), &got, data.data(), data.size()), Z_OK);
  out.resize(got);
  return out;
}

TEST(Apng, FramesCarryTheirPixelsAndTimes) {
  Image a{3, 2, {1, 2, 3, 4, 5, 6}};
  Image b{3, 2, {60, 61, 62, 63, 64, 65}};
  const std::vector<uint8_t> png = EncodeApng({{a, 0.22}, {b, 1.5}});
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  std::vector<std::string> types;
  std::vector<Chunk> chunks = Chunks(png);
  for (const Chunk& c : chunks) types.push_back(c.type);
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "PLTE", "acTL", "fcTL", "IDAT", "fcTL", "fdAT",
                                             "IEND"}));
  EXPECT_EQ(Be32(chunks[0].data, 0), 3u);
  EXPECT_EQ(chunks[0].data[9], 3);  // palette colour
  EXPECT_EQ(chunks[1].data.size(), 768u);
  EXPECT_EQ(Be32(chunks[2].data, 0), 2u);  // frames
  // Delays in milliseconds, sequence numbers running over fcTL and fdAT.
  EXPECT_EQ((chunks[3].data[20] << 8) | chunks[3].data[21], 220);
  EXPECT_EQ((chunks[5].data[20] << 8) | chunks[5].data[21], 1500);
  EXPECT_EQ(Be32(chunks[5].data, 0), 1u);
  EXPECT_EQ(Be32(chunks[6].data, 0), 2u);
  EXPECT_EQ(Inflate(chunks[4].data, 8), (std::vector<uint8_t>{0, 1, 2, 3, 0, 4, 5, 6}));
  const std::vector<uint8_t> second(chunks[6].data.begin() + 4, chunks[6].data.end());
  EXPECT_EQ(Inflate(second, 8), (std::vector<uint8_t>{0, 60, 61, 62, 0, 63, 64, 65}));
}

}  // namespace
}  // namespace assets
