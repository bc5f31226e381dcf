#include "core/assets.h"

namespace assets {

// filled by the sprite set
void AddSpriteEntries(std::vector<Entry>& /*out*/) {}

}  // namespace assets
