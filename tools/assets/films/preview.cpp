#include "films/preview.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "core/readers.h"
#include "core/sheet.h"
#include "core/text.h"
#include "films/player.h"
#include "pictures/paint.h"

namespace assets {

namespace {

struct Shot {
  Image image;
  double at_seconds;
  double seconds;
  std::string label;
};

// The distinct screens of a playback, each with the time it comes and how long it stays.
std::vector<Shot> Shots(const Scene& scene, const Playback& playback) {
  std::vector<Shot> shots;
  const auto add = [&](const Image& image, double at, double seconds, const std::string& label) {
    if (!shots.empty() && shots.back().image.pixels == image.pixels) {
      shots.back().seconds += seconds;
      return;
    }
    shots.push_back({image, at, seconds, label});
  };
  add(playback.before, -0.5, 0.5, "before");
  for (size_t i = 0; i < playback.steps.size(); ++i) {
    std::string label;
    for (const Action& action : scene.steps[i]) {
      if (action.op == Action::Op::Show) label += action.picture.substr(5) + " ";
      if (action.op == Action::Op::Fill) label += "black ";
    }
    add(playback.steps[i], static_cast<double>(i) * scene.step_seconds, scene.step_seconds,
        label.empty() ? "step " + std::to_string(i + 1) : label);
  }
  add(playback.after, static_cast<double>(playback.steps.size()) * scene.step_seconds, 1.5,
      "the game redraws");
  return shots;
}

// The part of the screen the scene draws on, with a margin: all of a 320x200 screen.
void Focus(const Scene& scene, const PictureSet& pictures, int* x, int* y, int* w, int* h) {
  const int sw = ScreenWidth(scene.mode), sh = ScreenHeight(scene.mode);
  *x = 0, *y = 0, *w = sw, *h = sh;
  if (scene.mode == Mode::M320x200) return;
  int x0 = sw, y0 = sh, x1 = 0, y1 = 0;
  for (const auto& step : scene.steps)
    for (const Action& action : step) {
      if (action.op != Action::Op::Show) continue;
      auto it = pictures.find(action.picture);
      if (it == pictures.end()) continue;
      x0 = std::min(x0, action.x);
      y0 = std::min(y0, action.y);
      x1 = std::max(x1, action.x + it->second.width);
      y1 = std::max(y1, action.y + it->second.height);
    }
  if (x1 <= x0) return;
  *x = std::max(0, x0 - 16), *y = std::max(0, y0 - 16);
  *w = std::min(sw, x1 + 16) - *x, *h = std::min(sh, y1 + 16) - *y;
}

bool WritePng(const Canvas& canvas, const std::string& path, std::string* error) {
  if (cairo_surface_write_to_png(canvas.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    *error = "cannot write " + path;
    return false;
  }
  return true;
}

bool WriteStrip(const std::string& path, const Scene& scene, const std::vector<Shot>& shots, int fx,
                int fy, int fw, int fh, std::string* error) {
  const int scale = fw <= 320 && fh <= 240 && shots.size() <= 8 ? 2 : 1;
  const int cell_w = fw * scale + 8, cell_h = fh * scale + 22;
  const int columns = std::max(1, std::min<int>(static_cast<int>(shots.size()), 1600 / cell_w));
  const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
  Canvas strip(columns * cell_w, rows * cell_h + 24);
  cairo_t* cr = strip.cr();
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.16);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.8);
  PaintText(cr, scene.name + ": " + scene.what, Face::Label, 6, 4);
  for (size_t i = 0; i < shots.size(); ++i) {
    const double cx = static_cast<double>(i % columns) * cell_w + 4;
    const double cy = static_cast<double>(i / columns) * cell_h + 24;
    Canvas picture(fw, fh);
    PaintImage(Crop(shots[i].image, fx, fy, fw, fh), false, picture);
    PaintCanvas(cr, picture, cx, cy, scale, false);
    char time[32];
    std::snprintf(time, sizeof time, "%.2f s, %.2f s  ", shots[i].at_seconds, shots[i].seconds);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.8);
    PaintText(cr, time + shots[i].label, Face::Note, cx, cy + fh * scale + 3);
  }
  return WritePng(strip, path, error);
}

}  // namespace

bool WriteFilmPreviews(const std::string& dir, const std::vector<Entry>& manifest,
                       const std::vector<std::vector<uint8_t>>& files, std::string* error) {
  const PictureSet pictures = DecodePictures(manifest, files);
  for (const Scene& scene : Scenes()) {
    const Playback playback = Play(scene, pictures);
    if (!playback.missing.empty()) {
      *error = scene.name + ": no picture " + playback.missing.front();
      return false;
    }
    const std::vector<Shot> shots = Shots(scene, playback);
    std::vector<TimedFrame> frames;
    for (const Shot& shot : shots) frames.push_back({shot.image, shot.seconds});
    const std::vector<uint8_t> apng = EncodeApng(frames);
    const std::string path = dir + "/" + scene.name + ".png";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(apng.data()),
              static_cast<std::streamsize>(apng.size()));
    if (!out) {
      *error = "cannot write " + path;
      return false;
    }
    int fx, fy, fw, fh;
    Focus(scene, pictures, &fx, &fy, &fw, &fh);
    if (!WriteStrip(dir + "/" + scene.name + "_strip.png", scene, shots, fx, fy, fw, fh, error)) {
      return false;
    }
  }
  return true;
}

}  // namespace assets
