// piekarnia-sprite-previews DIR: strips of the hero's animations in the order the game
// plays them (walk phases 1-10, throws, sweeps, frights), drawn at their screen offsets
// and magnified, one PNG per animation plus one PNG per walking phase.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/readers.h"
#include "core/sheet.h"
#include "core/text.h"

namespace {

using assets::Image;

constexpr int kScale = 4;
constexpr int kCellW = 260, kCellH = 330;

struct Placed {
  std::string file;
  int frame;   // 0, 1, 2
  int dx = 0;  // screen offset from the hero's sprite position
};

class Frames {
 public:
  explicit Frames(const std::vector<assets::Entry>& entries) {
    for (const assets::Entry& e : entries) {
      if (e.bank != assets::BankId::Large || !e.sprite) continue;
      std::string why;
      auto data = assets::MemoryImageData(e.make(), &why);
      if (!data) continue;
      for (const assets::FrameRule& r : e.frames) {
        if (auto image = assets::ImageBlockAt(*data, r.offset)) frames_[e.name].push_back(*image);
      }
    }
  }
  const Image* Get(const std::string& file, int frame) const {
    auto it = frames_.find("dane/" + file);
    if (it == frames_.end() || frame >= static_cast<int>(it->second.size())) return nullptr;
    return &it->second[static_cast<size_t>(frame)];
  }

 private:
  std::map<std::string, std::vector<Image>> frames_;
};

// One cell: a floor-coloured background, the anchor marked, the frame at its offset.
void DrawCell(cairo_t* cr, const Frames& frames, const Placed& p, double x, double y,
              const std::string& label) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rectangle(cr, 0, 0, kCellW, kCellH);
  cairo_set_source_rgb(cr, 0.42, 0.27, 0.12);
  cairo_fill(cr);
  const double ax = 35, ay = 12;  // the sprite position inside the cell, unscaled
  if (const Image* image = frames.Get(p.file, p.frame)) {
    assets::Canvas picture(image->width, image->height);
    assets::PaintImage(*image, false, picture);
    // Paint only the opaque pixels: transparent ones keep the floor.
    cairo_surface_flush(picture.surface());
    unsigned char* data = cairo_image_surface_get_data(picture.surface());
    const int stride = cairo_image_surface_get_stride(picture.surface());
    for (int yy = 0; yy < image->height; ++yy) {
      auto* row = reinterpret_cast<uint32_t*>(data + yy * stride);
      for (int xx = 0; xx < image->width; ++xx) {
        if (image->at(xx, yy) == assets::kTransparent) row[xx] = 0;
      }
    }
    cairo_surface_mark_dirty(picture.surface());
    cairo_save(cr);
    cairo_scale(cr, kScale / 2.0, kScale / 2.0);
    cairo_set_source_surface(cr, picture.surface(), ax + p.dx, ay);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_set_source_rgb(cr, 1, 1, 0.6);
  cairo_rectangle(cr, ax * kScale / 2.0 - 2, ay * kScale / 2.0 - 2, 4, 4);
  cairo_fill(cr);
  assets::PaintText(cr, label, assets::Face::Note, 3, kCellH - 14);
  cairo_restore(cr);
}

void WriteStrip(const std::string& path, const Frames& frames, const std::vector<Placed>& cells,
                const std::vector<std::string>& labels) {
  assets::Canvas strip(static_cast<int>(cells.size()) * kCellW, kCellH);
  for (size_t i = 0; i < cells.size(); ++i) {
    DrawCell(strip.cr(), frames, cells[i], static_cast<double>(i * kCellW), 0, labels[i]);
  }
  cairo_surface_write_to_png(strip.surface(), path.c_str());
}

// Every frame of the other memory images, magnified, on a floor colour.
void WriteObjects(const std::string& path, const std::vector<assets::Entry>& entries) {
  struct Item {
    std::string label;
    Image image;
    bool sprite;
  };
  std::vector<Item> items;
  for (const assets::Entry& e : entries) {
    if (e.bank == assets::BankId::Large && e.sprite) continue;
    std::string why;
    auto data = assets::MemoryImageData(e.make(), &why);
    if (!data) continue;
    for (const assets::FrameRule& r : e.frames) {
      if (auto image = assets::ImageBlockAt(*data, r.offset)) {
        items.push_back({e.name + " @" + std::to_string(r.offset), *image, e.sprite});
      }
    }
  }
  const int cell_w = 330, cell_h = 200, columns = 6;
  const int rows = static_cast<int>((items.size() + columns - 1) / columns);
  assets::Canvas sheet(columns * cell_w, rows * cell_h);
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.42, 0.27, 0.12);
  cairo_paint(cr);
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    const double x = static_cast<double>(i % columns) * cell_w + 4;
    const double y = static_cast<double>(i / columns) * cell_h + 4;
    assets::Canvas picture(item.image.width, item.image.height);
    assets::PaintImage(item.image, false, picture);
    cairo_surface_flush(picture.surface());
    unsigned char* data = cairo_image_surface_get_data(picture.surface());
    const int stride = cairo_image_surface_get_stride(picture.surface());
    for (int yy = 0; yy < item.image.height && item.sprite; ++yy) {
      auto* row = reinterpret_cast<uint32_t*>(data + yy * stride);
      for (int xx = 0; xx < item.image.width; ++xx) {
        if (item.image.at(xx, yy) == assets::kTransparent) row[xx] = 0;
      }
    }
    cairo_surface_mark_dirty(picture.surface());
    const double scale = item.image.width > 100 ? 1.0 : 4.0;
    PaintCanvas(cr, picture, x, y, scale, false);
    cairo_set_source_rgb(cr, 1, 1, 0.7);
    assets::PaintText(cr, item.label, assets::Face::Note, x, y + cell_h - 18);
  }
  cairo_surface_write_to_png(sheet.surface(), path.c_str());
}

// Sprites over the room pictures at places the game draws them, to judge their scale.
void WriteRoomScenes(const std::filesystem::path& dir, const std::vector<assets::Entry>& sprites) {
  std::map<std::string, Image> pictures;
  std::vector<assets::Entry> all = assets::Manifest();
  for (const assets::Entry& e : all) {
    if (e.name != "dane/tlo.pcx" && e.name != "dane/tlo1.pcx" && e.name != "dane/blok.pcx" &&
        e.name != "dane/miotla1.pcx")
      continue;
    std::string why;
    if (auto image = assets::DecodePcx(e.make(), &why)) pictures[e.name] = *image;
  }
  std::map<std::string, std::vector<Image>> frames;
  for (const assets::Entry& e : sprites) {
    std::string why;
    auto data = assets::MemoryImageData(e.make(), &why);
    if (!data) continue;
    for (const assets::FrameRule& r : e.frames) {
      if (auto image = assets::ImageBlockAt(*data, r.offset)) frames[e.name].push_back(*image);
    }
  }
  struct Put {
    std::string file;
    size_t frame;
    int x, y;
  };
  auto compose = [&](const std::vector<std::pair<std::string, std::pair<int, int>>>& backs,
                     const std::vector<Put>& puts, const std::string& out) {
    Image page{640, 480, std::vector<uint8_t>(640 * 480, 0)};
    auto blit = [&](const Image& im, int x0, int y0, bool sprite) {
      for (int y = 0; y < im.height; ++y) {
        for (int x = 0; x < im.width; ++x) {
          const int px = x0 + x, py = y0 + y;
          if (px < 0 || py < 0 || px >= 640 || py >= 480) continue;
          if (sprite && im.at(x, y) == assets::kTransparent) continue;
          page.at(px, py) = im.at(x, y);
        }
      }
    };
    for (const auto& [name, at] : backs) {
      if (pictures.count(name)) blit(pictures[name], at.first, at.second, false);
    }
    for (const Put& p : puts) {
      auto it = frames.find(p.file);
      if (it != frames.end() && p.frame < it->second.size())
        blit(it->second[p.frame], p.x, p.y, true);
    }
    assets::Canvas canvas(640, 480);
    assets::PaintImage(page, false, canvas);
    cairo_surface_write_to_png(canvas.surface(), (dir / out).string().c_str());
  };
  compose(
      {{"dane/tlo.pcx", {0, 0}}, {"dane/blok.pcx", {214, 185}}, {"dane/miotla1.pcx", {176, 368}}},
      {{"dane/kuchasz.ani", 0, 300, 300},
       {"dane/kuchas12.ani", 2, 470, 190},
       {"dane/kuchas19.ani", 1, 250, 220},
       {"dane/karaluch.ani", 0, 420, 330},
       {"dane/karaluch.ani", 5, 480, 260},
       {"dane/karaluch.ani", 3, 300, 250},
       {"dane/karaluch.ani", 6, 300, 305},
       {"dane/bula.obr", 0, 5, 5},
       {"dane/bula.obr", 0, 29, 5},
       {"dane/bula.obr", 0, 53, 5}},
      "room_bakery.png");
  compose({{"dane/tlo1.pcx", {0, 0}}},
          {{"dane/kuchas45.ani", 0, 130, 240},
           {"dane/kuchas52.ani", 2, 250, 260},
           {"dane/ser.obr", 0, 200, 230},
           {"dane/tort.obr", 0, 320, 290},
           {"dane/tort2.obr", 0, 400, 300}},
          "room_back.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: piekarnia-sprite-previews DIR\n", stderr);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  std::vector<assets::Entry> entries;
  assets::AddSpriteEntries(entries);
  const Frames frames(entries);

  // Walk cycles: first file (loaded at phase 4), second file (phase 9).
  struct Walk {
    std::string name, first, second;
  };
  const std::vector<Walk> walks = {
      {"right_empty", "kuchasz1.ani", "kuchasz.ani"},
      {"left_empty", "kuchasz3.ani", "kuchasz2.ani"},
      {"down_empty", "kuchasz4.ani", "kuchasz5.ani"},
      {"up_empty", "kuchasz7.ani", "kuchasz6.ani"},
      {"right_broom", "kuchas12.ani", "kuchas11.ani"},
      {"left_broom", "kuchas14.ani", "kuchas13.ani"},
      {"down_broom", "kuchas16.ani", "kuchas15.ani"},
      {"up_broom", "kuchas18.ani", "kuchas17.ani"},
      {"right_cake", "kuchas43.ani", "kuchas42.ani"},
      {"left_cake", "kuchas45.ani", "kuchas44.ani"},
      {"down_cake", "kuchas47.ani", "kuchas46.ani"},
      {"up_cake", "kuchas49.ani", "kuchas48.ani"},
      {"right_after", "kuchas35.ani", "kuchas34.ani"},
      {"left_after", "kuchas37.ani", "kuchas36.ani"},
      {"down_after", "kuchas39.ani", "kuchas38.ani"},
      {"up_after", "kuchas41.ani", "kuchas40.ani"},
  };
  // Phase 1..10: which file (0 first, 1 second) and frame.
  const int phase_file[10] = {1, 1, 1, 0, 0, 0, 0, 0, 1, 1};
  const int phase_frame[10] = {0, 1, 2, 0, 1, 2, 1, 0, 2, 1};
  for (const Walk& w : walks) {
    std::vector<Placed> cells;
    std::vector<std::string> labels;
    for (int phase = 1; phase <= 10; ++phase) {
      const std::string& file = phase_file[phase - 1] ? w.second : w.first;
      cells.push_back({file, phase_frame[phase - 1]});
      labels.push_back("phase " + std::to_string(phase) + " " + file + " " +
                       static_cast<char>('A' + phase_frame[phase - 1]));
      WriteStrip((dir / ("walk_" + w.name + "_" + (phase < 10 ? "0" : "") + std::to_string(phase) +
                         ".png"))
                     .string(),
                 frames, {cells.back()}, {labels.back()});
    }
    WriteStrip((dir / ("walk_" + w.name + ".png")).string(), frames, cells, labels);
  }

  // Scenes in the order of their steps, at the offsets the game draws them.
  struct Scene {
    std::string name;
    std::vector<Placed> cells;
  };
  const std::vector<Scene> scenes = {
      {"throw_right", {{"kuchasz9.ani", 0}, {"kuchasz9.ani", 1}, {"kuchasz9.ani", 2}}},
      {"throw_left", {{"kuchas10.ani", 0}, {"kuchas10.ani", 1}, {"kuchas10.ani", 2}}},
      {"sweep_right", {{"kuchas19.ani", 0}, {"kuchas19.ani", 1}, {"kuchas19.ani", 1}}},
      {"sweep_left", {{"kuchas20.ani", 0}, {"kuchas20.ani", 1, -50}, {"kuchas20.ani", 1, -50}}},
      {"sweep_down", {{"kuchas21.ani", 0, -5}, {"kuchas21.ani", 1}, {"kuchas21.ani", 1}}},
      {"sweep_up",
       {{"kuchas22.ani", 0, -5}, {"kuchas22.ani", 1}, {"kuchas22.ani", 1}, {"kuchas22.ani", 1}}},
      {"cake_right",
       {{"kuchas52.ani", 1}, {"kuchas52.ani", 1}, {"kuchas52.ani", 0}, {"kuchas52.ani", 2}}},
      {"cake_left",
       {{"kuchas53.ani", 1}, {"kuchas53.ani", 1}, {"kuchas53.ani", 0}, {"kuchas53.ani", 2}}},
      {"cake_up",
       {{"kuchas54.ani", 1}, {"kuchas54.ani", 1}, {"kuchas54.ani", 0}, {"kuchas54.ani", 2}}},
      {"cake_down",
       {{"kuchas55.ani", 1}, {"kuchas55.ani", 1}, {"kuchas55.ani", 0}, {"kuchas55.ani", 2}}},
  };
  for (const Scene& s : scenes) {
    std::vector<std::string> labels;
    for (size_t i = 0; i < s.cells.size(); ++i) {
      labels.push_back("step " + std::to_string(i + 1) + " frame " +
                       std::to_string(s.cells[i].frame + 1));
    }
    WriteStrip((dir / (s.name + ".png")).string(), frames, s.cells, labels);
  }
  for (const std::string file : {"kuchasz8.ani", "kuchas23.ani", "kuchas24.ani", "kuchas25.ani",
                                 "kuchas50.ani", "kuchas56.ani"}) {
    std::vector<Placed> cells;
    std::vector<std::string> labels;
    for (int f : {0, 1, 2, 1, 0}) {
      cells.push_back({file, f});
      labels.push_back(file + " frame " + std::to_string(f + 1));
    }
    WriteStrip((dir / ("startle_" + file.substr(0, file.size() - 4) + ".png")).string(), frames,
               cells, labels);
  }
  WriteObjects((dir / "objects.png").string(), entries);
  WriteRoomScenes(dir, entries);
  return 0;
}
