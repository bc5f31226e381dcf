#include "core/assets.h"

namespace assets {

// filled by the sound set
void AddSoundEntries(std::vector<Entry>& /*out*/) {}

}  // namespace assets
