// The generated pictures drawn by the game's own PCX reader give back their pixels.
#include <gtest/gtest.h>

#include <tuple>

#include "core/assets.h"
#include "core/readers.h"
#include "platform/dos/memory.h"
#include "platform/kit/image_blocks.h"
#include "platform/kit/pcx.h"
#include "platform/kit/video.h"

namespace assets {
namespace {

TEST(KitReader, DrawsTheEncodedPixels) {
  for (auto [w, h, x, y] :
       {std::tuple{7, 5, 3, 2}, std::tuple{640, 480, 0, 0}, std::tuple{130, 66, 402, 0}}) {
    Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h)};
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        image.at(i, j) = static_cast<uint8_t>(i < 80 ? j : (i * 7 + j * 13) & 0xFF);
    const std::vector<uint8_t> file = EncodePcx(image);
    kit::Video video;
    video.SetMode(640, 480);
    ASSERT_TRUE(kit::DrawPcx(video, file, x, y));
    int wrong = 0;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) wrong += video.DrawRow(y + j)[x + i] != image.at(i, j);
    EXPECT_EQ(wrong, 0) << w << "x" << h;
  }
}

TEST(KitReader, EveryGeneratedPictureIsAccepted) {
  for (const Entry& entry : Manifest()) {
    if (entry.kind != Kind::Pcx) continue;
    const std::vector<uint8_t> file = entry.make();
    const auto header = kit::ReadPcxHeader(file);
    ASSERT_TRUE(header) << entry.name;
    std::string error;
    const auto mine = DecodePcx(file, &error);
    ASSERT_TRUE(mine) << entry.name;
    EXPECT_EQ(header->width, mine->width) << entry.name;
    EXPECT_EQ(header->height, mine->height) << entry.name;
    kit::Video video;
    video.SetMode(640, 480);
    ASSERT_TRUE(kit::DrawPcx(video, file, 0, 0)) << entry.name;
    int wrong = 0;
    for (int j = 0; j < mine->height; ++j)
      for (int i = 0; i < mine->width; ++i) wrong += video.DrawRow(j)[i] != mine->at(i, j);
    EXPECT_EQ(wrong, 0) << entry.name;
  }
}

TEST(KitReader, FramesOfAMemoryImageAtTheirOffsets) {
  // The data of the file copied into memory at a bank's place, as the loader does; the
  // kit then finds each frame by its byte offset and draws it with colour 60 skipped.
  Image walk{3, 2, {1, 60, 3, 4, 5, 6}};
  Image turn{2, 2, {7, 8, 9, 60}};
  const std::vector<uint8_t> file = EncodeMemoryImage({{0, walk}, {9300, turn}});
  dos::Memory memory;
  constexpr uint32_t kBank = 0x20000;
  const size_t length = file[5] | (file[6] << 8);
  ASSERT_EQ(length + 7, file.size());
  std::copy(file.begin() + 7, file.end(),
            memory.Span(kBank, static_cast<uint32_t>(length)).begin());
  kit::Video video;
  video.SetMode(640, 480);
  for (auto [offset, image] : {std::pair{0u, walk}, std::pair{9300u, turn}}) {
    const kit::ImageRef ref{kBank + offset, kBank + static_cast<uint32_t>(length)};
    const auto view = kit::ViewBlock(memory, ref);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->width, image.width);
    EXPECT_EQ(view->height, image.height);
    kit::PutBlock(video, memory, ref, 10, 20, kTransparent);
    for (int j = 0; j < image.height; ++j)
      for (int i = 0; i < image.width; ++i) {
        const uint8_t want = image.at(i, j) == kTransparent ? 0 : image.at(i, j);
        EXPECT_EQ(video.DrawRow(20 + j)[10 + i], want) << offset << " " << i << "," << j;
      }
    video.SetMode(640, 480);
  }
}

}  // namespace
}  // namespace assets
