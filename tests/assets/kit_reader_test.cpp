// The generated pictures drawn by the game's own PCX reader give back their pixels.
#include <gtest/gtest.h>

#include <tuple>

#include "core/assets.h"
#include "core/readers.h"
#include "platform/kit/pcx.h"
#include "platform/kit/video.h"

namespace assets {
namespace {

TEST(KitReader, DrawsTheEncodedPixels) {
  for (auto [w, h, x, y] : {std::tuple{7, 5, 3, 2}, std::tuple{640, 480, 0, 0},
                            std::tuple{130, 66, 402, 0}}) {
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

}  // namespace
}  // namespace assets
