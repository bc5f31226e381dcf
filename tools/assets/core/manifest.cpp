#include "core/assets.h"

namespace assets {

std::vector<Entry> Manifest() {
  std::vector<Entry> entries;
  AddPictureEntries(entries);
  AddFilmEntries(entries);
  AddSpriteEntries(entries);
  AddSoundEntries(entries);
  return entries;
}

}  // namespace assets
