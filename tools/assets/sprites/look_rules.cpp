#include "sprites/look_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "cast/baker.h"
#include "core/readers.h"
#include "sprites/hero_files.h"
#include "sprites/sprite_limits.h"

namespace assets::sprites {

double Luminance(uint8_t colour) {
  const uint32_t rgb = PaletteRgb()[colour];
  return 0.299 * ((rgb >> 16) & 0xFF) + 0.587 * ((rgb >> 8) & 0xFF) + 0.114 * (rgb & 0xFF);
}

double RoachContrast(const Image& roach, const Image& bakery) {
  std::vector<double> body, floor;
  for (uint8_t c : roach.pixels)
    if (c != kTransparent) body.push_back(Luminance(c));
  // The pictures' top-left corners keep to x 250..500, y 250..370.
  for (int y = kRoachTop; y < std::min(bakery.height, kRoachBottom + kRoachMaxHeight); ++y)
    for (int x = kRoachLeft; x < std::min(bakery.width, kRoachRight + kRoachMaxWidth); ++x)
      floor.push_back(Luminance(bakery.at(x, y)));
  if (body.empty() || floor.empty()) return -1e9;
  std::sort(body.begin(), body.end());
  std::sort(floor.begin(), floor.end());
  const double median = body[body.size() / 2];
  const double low = floor[floor.size() / 10], high = floor[floor.size() * 9 / 10];
  return std::max(low - median, median - high);
}

std::vector<Foot> Feet(const Image& frame) {
  // 8-connected runs of the shoes' colour below the hands.
  std::vector<int> label(frame.pixels.size(), -1);
  std::vector<Foot> feet;
  for (int y0 = 70; y0 < frame.height; ++y0) {
    for (int x0 = 0; x0 < frame.width; ++x0) {
      const size_t start = static_cast<size_t>(y0) * frame.width + x0;
      if (frame.pixels[start] != cast::kBakerShoe || label[start] >= 0) continue;
      std::vector<std::pair<int, int>> blob, stack = {{x0, y0}};
      label[start] = 0;
      while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        blob.push_back({x, y});
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 70 || nx >= frame.width || ny >= frame.height) continue;
            const size_t at = static_cast<size_t>(ny) * frame.width + nx;
            if (frame.pixels[at] == cast::kBakerShoe && label[at] < 0) {
              label[at] = 0;
              stack.push_back({nx, ny});
            }
          }
      }
      if (blob.size() < 6) continue;
      int bottom = 0;
      for (auto& p : blob) bottom = std::max(bottom, p.second);
      double sum = 0;
      int count = 0;
      for (auto& p : blob)
        if (p.second == bottom) sum += p.first, ++count;
      feet.push_back({sum / count, static_cast<double>(bottom)});
    }
  }
  return feet;
}

double WorstSlip(const std::array<Image, 3>& first, const std::array<Image, 3>& second, int dx,
                 int dy) {
  // Phases 1..10 draw: 2nd A, B, C, 1st A, B, C, B, A, 2nd C, B.
  const Image* phases[10] = {&second[0], &second[1], &second[2], &first[0],  &first[1],
                             &first[2],  &first[1],  &first[0],  &second[2], &second[1]};
  double worst = 0;
  for (int p = 0; p < 10; ++p) {
    const std::vector<Foot> a = Feet(*phases[p]), b = Feet(*phases[(p + 1) % 10]);
    double least = 1e9;
    for (const Foot& f : a)
      for (const Foot& g : b)
        least = std::min(least, std::max(std::fabs(dx + g.x - f.x), std::fabs(dy + g.y - f.y)));
    worst = std::max(worst, least);
  }
  return worst;
}

int DanglerPixelsBelowTheThread(const Image& dangler) {
  int count = 0;
  for (int y = kDanglerShownRows; y < dangler.height; ++y)
    for (int x = 0; x < dangler.width; ++x)
      count += dangler.at(x, y) != kTransparent && x != kDanglerThreadColumn;
  return count;
}

namespace {

std::optional<Image> Frame(const FileSet& files, const std::string& name, uint32_t offset) {
  std::string error;
  auto data = MemoryImageData(files.at(name), &error);
  if (!data) return std::nullopt;
  return ImageBlockAt(*data, offset);
}

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

SetRule RoachRule() {
  return {"the cockroach on the bakery's floor",
          {"dane/karaluch.ani", "dane/tlo.pcx"},
          [](const FileSet& files) {
            std::vector<std::string> problems;
            std::string error;
            auto bakery = DecodePcx(files.at("dane/tlo.pcx"), &error);
            for (uint32_t offset : {kRoachWalkA, kRoachWalkB}) {
              auto roach = Frame(files, "dane/karaluch.ani", offset);
              if (!roach || !bakery) continue;
              const double contrast = RoachContrast(*roach, *bakery);
              if (contrast < kRoachContrast) {
                problems.push_back("the walking picture at " + std::to_string(offset) + " lies " +
                                   Number(contrast) +
                                   " luminance steps outside the floor's, less than " +
                                   Number(kRoachContrast));
              }
            }
            return problems;
          }};
}

SetRule PlantedFootRule() {
  std::vector<std::string> names;
  for (const WalkStride& stride : WalkStrides()) {
    names.push_back(stride.first);
    names.push_back(stride.second);
  }
  return {"the baker's planted foot", names, [](const FileSet& files) {
            std::vector<std::string> problems;
            for (const WalkStride& stride : WalkStrides()) {
              std::array<Image, 3> first, second;
              bool ok = true;
              for (int k = 0; k < 3; ++k) {
                auto a = Frame(files, stride.first, kHeroFrameOffsets[k]);
                auto b = Frame(files, stride.second, kHeroFrameOffsets[k]);
                ok = ok && a && b;
                if (a) first[k] = *a;
                if (b) second[k] = *b;
              }
              if (!ok) continue;
              const double slip = WorstSlip(first, second, stride.dx, stride.dy);
              if (slip > kMaxSlip) {
                problems.push_back(stride.first + " and " + stride.second + ": a foot on the " +
                                   "ground moves " + Number(slip) + " pixels on the screen");
              }
            }
            return problems;
          }};
}

SetRule DanglerRule() {
  return {"the dangler in the back room", {"dane/karaluch.ani"}, [](const FileSet& files) {
            std::vector<std::string> problems;
            auto dangler = Frame(files, "dane/karaluch.ani", kDangler);
            if (dangler && DanglerPixelsBelowTheThread(*dangler) > 0) {
              problems.push_back(std::to_string(DanglerPixelsBelowTheThread(*dangler)) +
                                 " pixels below row " + std::to_string(kDanglerShownRows - 1) +
                                 " are not its thread: they show at the top of the back room");
            }
            return problems;
          }};
}

}  // namespace

}  // namespace assets::sprites

namespace assets {

std::vector<SetRule> SetRules() {
  return {sprites::RoachRule(), sprites::PlantedFootRule(), sprites::DanglerRule()};
}

}  // namespace assets
