#include "core/assets.h"

namespace assets {

std::vector<Entry> Manifest() {
  std::vector<Entry> entries;
  AddPictureEntries(entries);
  AddSpriteEntries(entries);
  AddSoundEntries(entries);
  return entries;
}

}  // namespace assets
