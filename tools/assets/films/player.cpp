#include "films/player.h"

#include <algorithm>

#include "core/readers.h"
#include "core/text.h"
#include "pictures/paint.h"

namespace assets {

int ScreenWidth(Mode mode) { return mode == Mode::M320x200 ? 320 : 640; }
int ScreenHeight(Mode mode) { return mode == Mode::M320x200 ? 200 : 480; }

PictureSet DecodePictures(const std::vector<Entry>& manifest,
                          const std::vector<std::vector<uint8_t>>& files) {
  PictureSet pictures;
  for (size_t i = 0; i < manifest.size() && i < files.size(); ++i) {
    std::string why;
    if (manifest[i].kind == Kind::Pcx) {
      if (auto image = DecodePcx(files[i], &why)) pictures.emplace(manifest[i].name, *image);
    } else if (manifest[i].kind == Kind::MemoryImage) {
      auto data = MemoryImageData(files[i], &why);
      if (!data) continue;
      if (auto image = ImageBlockAt(*data, 0)) pictures.emplace(manifest[i].name, *image);
    }
  }
  return pictures;
}

namespace {

struct Screen {
  Image image;
  int clip_x0 = 0, clip_y0 = 0, clip_x1 = 0, clip_y1 = 0;  // half-open

  void Put(int x, int y, uint8_t c) {
    if (x >= clip_x0 && x < clip_x1 && y >= clip_y0 && y < clip_y1) image.at(x, y) = c;
  }
};

// The program's text as the scene draws it: colour 60 on black, a letter to each cell
// of 8 x 14 (the kit's own face is the game's; a bitmap face of ours stands in for it).
Image TextImage(const std::string& words) {
  const std::u32string letters = Utf32(words);
  Image image{8 * static_cast<int>(letters.size()), 14, {}};
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, 0);
  std::vector<TextLabel> text;
  for (size_t i = 0; i < letters.size(); ++i) {
    const std::string one = Utf8(letters[i]);
    const int advance = TextWidth(one, Face::Label);
    text.push_back(
        {one, Face::Label, 8 * static_cast<int>(i) + (8 - advance) / 2, 0, kTransparent});
  }
  StampText(image, text);
  return image;
}

void Apply(const Action& action, const Image& start, const PictureSet& pictures, Screen& screen,
           std::vector<std::string>& missing) {
  switch (action.op) {
    case Action::Op::Show:
    case Action::Op::Sprite:
    case Action::Op::Text: {
      Image text;
      const Image* picture = nullptr;
      if (action.op == Action::Op::Text) {
        text = TextImage(action.picture);
        picture = &text;
      } else if (auto it = pictures.find(action.picture); it != pictures.end()) {
        picture = &it->second;
      } else {
        missing.push_back(action.picture);
        return;
      }
      const bool sprite = action.op == Action::Op::Sprite;
      for (int j = 0; j < picture->height; ++j)
        for (int i = 0; i < picture->width; ++i)
          if (!sprite || picture->at(i, j) != kTransparent) {
            screen.Put(action.x + i, action.y + j, picture->at(i, j));
          }
      return;
    }
    case Action::Op::Fill:
    case Action::Op::Restore:
      for (int j = action.y; j < action.y + action.h && j < start.height; ++j)
        for (int i = action.x; i < action.x + action.w && i < start.width; ++i)
          screen.Put(i, j, action.op == Action::Op::Fill ? action.colour : start.at(i, j));
      return;
    case Action::Op::Clip:
      screen.clip_x0 = action.x;
      screen.clip_y0 = action.y;
      screen.clip_x1 = std::min(action.x + action.w, screen.image.width);
      screen.clip_y1 = std::min(action.y + action.h, screen.image.height);
      return;
  }
}

}  // namespace

Playback Play(const Scene& scene, const PictureSet& pictures) {
  Screen screen;
  screen.image.width = ScreenWidth(scene.mode);
  screen.image.height = ScreenHeight(scene.mode);
  screen.image.pixels.assign(static_cast<size_t>(screen.image.width) * screen.image.height, 0);
  screen.clip_x1 = screen.image.width;
  screen.clip_y1 = screen.image.height;
  Playback playback;
  for (const Action& action : scene.setup) {
    Apply(action, screen.image, pictures, screen, playback.missing);
  }
  playback.start = screen.image;
  for (const Action& action : scene.actors) {
    Apply(action, playback.start, pictures, screen, playback.missing);
  }
  playback.before = screen.image;
  for (const auto& step : scene.steps) {
    for (const Action& action : step) {
      Apply(action, playback.start, pictures, screen, playback.missing);
    }
    playback.steps.push_back(screen.image);
  }
  for (const Action& action : scene.after) {
    Apply(action, playback.start, pictures, screen, playback.missing);
  }
  playback.after = screen.image;
  return playback;
}

}  // namespace assets
