#include "core/assets.h"

namespace assets {

Entry PcxEntry(const std::string& name, std::string what, Mode mode, int x, int y, int max_width,
               int max_height, std::function<Image()> draw) {
  Entry entry;
  entry.name = "dane/" + name;
  entry.kind = Kind::Pcx;
  entry.what = std::move(what);
  entry.mode = mode;
  entry.x = x;
  entry.y = y;
  entry.max_width = max_width;
  entry.max_height = max_height;
  entry.make = [draw = std::move(draw)] { return EncodePcx(draw()); };
  return entry;
}

std::vector<Entry> Manifest() {
  std::vector<Entry> entries;
  AddPictureEntries(entries);
  AddFilmEntries(entries);
  AddSpriteEntries(entries);
  AddSoundEntries(entries);
  return entries;
}

}  // namespace assets
