// Costs of the kit's heavy operations on pictures of the game's sizes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "platform/dos/files.h"
#include "platform/dos/memory.h"
#include "platform/kit/frame_rgb.h"
#include "platform/kit/kit.h"
#include "platform/kit/pcx.h"
#include "platform/kit/video.h"
#include "platform/trace.h"

namespace {

// A 640x480 picture like a room: long runs of floor and wall with textured parts.
std::vector<uint8_t> RoomPcx() {
  std::vector<uint8_t> f(128, 0);
  f[0] = 0x0A, f[1] = 5, f[2] = 1, f[3] = 8, f[65] = 1;
  f[8] = 639 & 0xFF, f[9] = 639 >> 8, f[10] = 479 & 0xFF, f[11] = 479 >> 8;
  f[66] = 640 & 0xFF, f[67] = 640 >> 8;
  for (int y = 0; y < 480; ++y) {
    int x = 0;
    while (x < 640) {
      if ((x / 64 + y / 48) % 2 == 0) {  // textured: literals
        const auto v = static_cast<uint8_t>((x * 7 + y * 3) % 190 + 1);
        f.push_back(v);
        ++x;
      } else {  // flat: a run of up to 63
        const int n = std::min(63, 64 - x % 64);
        f.push_back(static_cast<uint8_t>(0xC0 | n));
        f.push_back(static_cast<uint8_t>(61 + y % 40));
        x += n;
      }
    }
  }
  return f;
}

struct Rig {
  Rig() : files(std::filesystem::temp_directory_path()), kit(memory, files, trace) {
    kit.SetMode640x480();
    kit.SetDrawPage(1);
  }
  // A w x h block at addr, a quarter of it transparent (60).
  kit::ImageRef Block(uint32_t addr, int w, int h) {
    uint8_t* m = memory.data() + addr;
    m[0] = static_cast<uint8_t>((w - 1) & 0xFF), m[1] = static_cast<uint8_t>((w - 1) >> 8);
    m[2] = static_cast<uint8_t>((h - 1) & 0xFF), m[3] = static_cast<uint8_t>((h - 1) >> 8);
    for (int i = 0; i < w * h; ++i) m[4 + i] = i % 4 == 0 ? 60 : static_cast<uint8_t>(i % 100 + 61);
    return {addr, static_cast<uint32_t>(4 + w * h)};
  }
  dos::Memory memory;
  dos::Files files;
  platform::Trace trace;
  kit::Kit kit;
};

void BM_PcxDecodeFullScreen(benchmark::State& state) {
  const auto pcx = RoomPcx();
  kit::Video video;
  video.SetMode(640, 480);
  for (auto _ : state) benchmark::DoNotOptimize(kit::DrawPcx(video, pcx, 0, 0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * pcx.size()));
}
BENCHMARK(BM_PcxDecodeFullScreen);

void BM_PutSprite72x128(benchmark::State& state) {
  Rig rig;
  const auto sprite = rig.Block(0x20000, 72, 128);
  for (auto _ : state) rig.kit.PutSprite(1, 60, 300, 200, sprite);
}
BENCHMARK(BM_PutSprite72x128);

void BM_RestoreFloorRect(benchmark::State& state) {
  Rig rig;
  const int handle = rig.kit.SaveRect(240, 230, 559, 458);
  for (auto _ : state) rig.kit.RestoreRect(1, 240, 230, handle);
}
BENCHMARK(BM_RestoreFloorRect);

void BM_RotateResize56x40(benchmark::State& state) {
  Rig rig;
  const auto roach = rig.Block(0x20000, 56, 40);
  int angle = 40;
  for (auto _ : state) {
    rig.kit.RotateImage(angle, 60, roach, {0x30000, 6000});
    rig.kit.ResizeImage(50, 30, {0x30000, 6000}, {0x32000, 6002});
    angle = angle == 360 ? 40 : angle + 40;
  }
}
BENCHMARK(BM_RotateResize56x40);

void BM_FrameToRgb640x480(benchmark::State& state) {
  Rig rig;
  std::vector<uint32_t> rgb(640 * 480);
  for (auto _ : state) {
    kit::FrameToRgb(rig.kit.ShownFrame(), rgb.data());
    benchmark::DoNotOptimize(rgb.data());
  }
}
BENCHMARK(BM_FrameToRgb640x480);

// A whole room drawn again from its picture, then ten sprites on it.
void BM_RoomRedrawAndTenSprites(benchmark::State& state) {
  Rig rig;
  const auto pcx = RoomPcx();
  kit::Video video;
  video.SetMode(640, 480);
  const auto sprite = rig.Block(0x20000, 72, 128);
  for (auto _ : state) {
    kit::DrawPcx(video, pcx, 0, 0);
    for (int i = 0; i < 10; ++i) rig.kit.PutSprite(1, 60, 40 + 55 * i, 150 + 20 * i, sprite);
  }
}
BENCHMARK(BM_RoomRedrawAndTenSprites);

// One game step's drawing: the three floor rectangles restored and ten sprites.
void BM_StepRedrawAndTenSprites(benchmark::State& state) {
  Rig rig;
  const int floor = rig.kit.SaveRect(240, 230, 559, 458);
  const int left = rig.kit.SaveRect(240, 175, 295, 230);
  const int right = rig.kit.SaveRect(390, 175, 559, 230);
  const auto sprite = rig.Block(0x20000, 72, 128);
  for (auto _ : state) {
    rig.kit.RestoreRect(1, 240, 230, floor);
    rig.kit.RestoreRect(1, 240, 175, left);
    rig.kit.RestoreRect(1, 390, 175, right);
    for (int i = 0; i < 10; ++i) rig.kit.PutSprite(1, 60, 240 + 25 * i, 230 + 10 * i, sprite);
  }
}
BENCHMARK(BM_StepRedrawAndTenSprites);

}  // namespace

BENCHMARK_MAIN();
